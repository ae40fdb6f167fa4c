#include "platform/ado/TransactionGuard.h"

namespace ado {

TransactionGuard::TransactionGuard(Connection connection) : cnn_(std::move(connection)) {}

TransactionGuard::~TransactionGuard()
{
    Rollback();
}

void TransactionGuard::Begin()
{
    Rollback();
    cnn_.BeginTrans();
    id_ = cnn_.TransactionId();
}

void TransactionGuard::Commit()
{
    RequireIntact();
    cnn_.CommitTrans();
    id_ = 0;
}

void TransactionGuard::Rollback() noexcept
{
    if (!Intact()) {
        id_ = 0;
        return;
    }
    id_ = 0;
    try {
        cnn_.RollbackTrans();
    } catch (...) {
        // A connection that went away has taken its transaction with it.
    }
}

bool TransactionGuard::Intact() const
{
    return id_ != 0 && cnn_.TransactionId() == id_;
}

void TransactionGuard::RequireIntact() const
{
    if (id_ != 0 && !Intact())
        throw TransactionLost{};
}

} // namespace ado
