#pragma once

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

namespace ado {

// A value bound to a "?" marker of a command's text. The type decides how the value travels:
// texts as texts, numbers as numbers, adCurrency rounded to four decimals, dates in the
// database's own date form, an empty or null value as NULL.
class Parameter {
public:
    Parameter() = default;
    Parameter(const QString& name, long type, long direction, long size, const QVariant& value)
        : name_(name), type_(type), direction_(direction), size_(size), value_(value)
    {
    }

    QString Name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    long Type() const { return type_; }
    void setType(long type) { type_ = type; }
    long Direction() const { return direction_; }
    void setDirection(long direction) { direction_ = direction; }
    long Size() const { return size_; }
    void setSize(long size) { size_ = size; }
    QVariant Value() const { return value_; }
    void setValue(const QVariant& value) { value_ = value; }
    Parameter& operator=(const QVariant& value)
    {
        value_ = value;
        return *this;
    }

    // The value as it is bound.
    QVariant boundValue() const;

private:
    QString name_;
    long type_ = adEmpty;
    long direction_ = adParamInput;
    long size_ = 0;
    QVariant value_;
};

class Parameters {
public:
    long Count() const { return long(items_.size()); }
    // 3265 for an index or name that is not there.
    Parameter& Item(long index);
    Parameter& Item(const QString& name);
    Parameter& operator[](long index) { return Item(index); }
    Parameter& operator[](const QString& name) { return Item(name); }
    void Append(const Parameter& parameter);
    void Delete(long index);
    void Clear() { items_.clear(); }

    QVariantList boundValues() const;

private:
    QList<Parameter> items_;
};

// A statement with parameters, the way every value from outside the program reaches the
// database:
//   ado::Command cmd;
//   cmd.setActiveConnection(cn);
//   cmd.setCommandText("SELECT * FROM MA_CUENTAS WHERE CODIGO = ?");
//   cmd.Parameters().Append(cmd.CreateParameter("codigo", ado::adVarChar, ado::adParamInput, 20, code));
//   ado::Recordset rs = cmd.Execute();
class Command {
public:
    Command();

    Connection ActiveConnection() const;
    void setActiveConnection(const Connection& connection);
    QString CommandText() const;
    void setCommandText(const QString& text);
    long CommandTimeout() const;
    void setCommandTimeout(long seconds);
    long CommandType() const;
    void setCommandType(long type);

    ado::Parameters& Parameters();
    Parameter CreateParameter(const QString& name = {}, long type = adEmpty, long direction = adParamInput,
                              long size = 0, const QVariant& value = {}) const;

    // Runs the text with the parameters (or, when given, these values in their place).
    Recordset Execute(long* recordsAffected = nullptr, const QVariantList& parameters = {},
                      long options = adOptionUnspecified);

private:
    struct Data;
    std::shared_ptr<Data> d_;
};

} // namespace ado
