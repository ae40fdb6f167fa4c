#pragma once

#include "platform/ado/AdoConstants.h"
#include "platform/vb/VbError.h"

#include <QList>
#include <QString>

namespace ado {

// One provider error, as ADO's Error object shows it.
struct Error {
    long Number = 0;
    QString Description;
    QString Source;
    QString SQLState;
    long NativeError = 0;
    QString HelpFile;
    long HelpContext = 0;
};

// The provider errors of the last operation of a connection.
class Errors {
public:
    long Count() const { return long(items_.size()); }
    // Raises 3265 for an index outside 0..Count-1.
    const Error& Item(long index) const;
    const Error& operator[](long index) const { return Item(index); }
    void Clear() { items_.clear(); }

    void Append(const Error& error) { items_.append(error); }
    QList<Error>::const_iterator begin() const { return items_.begin(); }
    QList<Error>::const_iterator end() const { return items_.end(); }

private:
    QList<Error> items_;
};

// ADO's own error: the number and its text, with the object that raised it ("ADODB.Recordset").
[[noreturn]] void raise(long number, const QString& source);
[[noreturn]] void raise(long number, const QString& source, const QString& description);
QString adoErrorText(long number);

// The first of a provider's errors, raised as VB's run-time error.
[[noreturn]] void raiseProviderError(const Error& first);

// A provider's error: ADO's number, the server's own number, the SQL state and the text.
Error providerError(long number, long native, const QString& state, const QString& text, const QString& source);

// A failure inside a provider, with every error it reported (the first is the one raised).
struct ProviderFailure {
    QList<Error> errors;
};

} // namespace ado
