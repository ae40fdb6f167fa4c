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

} // namespace vb
