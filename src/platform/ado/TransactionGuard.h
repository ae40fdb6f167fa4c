#pragma once

#include "platform/ado/Connection.h"

#include <QString>

namespace ado {

// Thrown where a statement would run after the transaction it belongs to has gone: the fill
// that owns the transaction starts again from its first statement, or gives up and leaves the
// rows it found.
struct TransactionLost {};

// The transaction of one fill of a work table: begun, then committed, or rolled back when the
// guard goes. A lost connection, a reopening of the connection or an engine that rolled back by
// itself ends the transaction on the server's side while the fill goes on; the guard tells so,
// so that no statement of the fill runs outside its transaction.
class TransactionGuard {
public:
    explicit TransactionGuard(Connection connection);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    // BeginTrans; the provider's failure is raised as BeginTrans raises it.
    void Begin();
    // CommitTrans of the transaction begun here; throws TransactionLost when it is gone.
    void Commit();
    // Rolls back a transaction begun here and still open; never raises.
    void Rollback() noexcept;

    bool Begun() const { return id_ != 0; }
    // Begun here, not ended here, and still the connection's open transaction.
    bool Intact() const;
    // Throws TransactionLost when the transaction was begun here and is no longer intact.
    void RequireIntact() const;

private:
    Connection cnn_;
    quint64 id_ = 0;
};

} // namespace ado
