#pragma once

#include <QString>

#include <exception>
#include <string>

namespace vb {

// A VB run-time error: what `Err.Raise` throws and `On Error` handlers catch.
class VbError : public std::exception {
public:
    VbError(long number, QString description, QString source = {})
        : Number(number), Description(std::move(description)), Source(std::move(source)),
          what_(QStringLiteral("%1: %2").arg(number).arg(Description).toStdString())
    {
    }

    const char* what() const noexcept override { return what_.c_str(); }

    long Number;
    QString Description;
    QString Source;

private:
    std::string what_;
};

// The run-time error numbers the layer raises, with the texts of the Spanish VB run time.
namespace err {
constexpr long InvalidProcedureCall = 5;
constexpr long Overflow = 6;
constexpr long SubscriptOutOfRange = 9;
constexpr long DivisionByZero = 11;
constexpr long TypeMismatch = 13;
constexpr long BadFileNameOrNumber = 52;
constexpr long FileNotFound = 53;
constexpr long BadFileMode = 54;
constexpr long DeviceIO = 57;
constexpr long BadRecordLength = 59;
constexpr long InputPastEnd = 62;
constexpr long BadRecordNumber = 63;
constexpr long PermissionDenied = 70;
constexpr long PathFileAccess = 75;
constexpr long PathNotFound = 76;
constexpr long InvalidPattern = 93;
constexpr long InvalidUseOfNull = 94;
} // namespace err

// The run time's own description of an error number ("Desbordamiento" for 6); a generic text
// for numbers it has none for.
QString ErrorDescription(long number);

// A VbError with the run time's description.
VbError MakeError(long number, const QString& source = {});

// Throws MakeError(number, source).
[[noreturn]] void Raise(long number, const QString& source = {});

} // namespace vb
