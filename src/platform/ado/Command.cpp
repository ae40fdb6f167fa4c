#include "platform/ado/Command.h"

#include "platform/ado/Internals.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"


namespace ado {

namespace {
const QString kCommandSource = QStringLiteral("ADODB.Command");
const QString kParametersSource = QStringLiteral("ADODB.Parameters");
} // namespace

QVariant Parameter::boundValue() const
{
    if (!value_.isValid() || value_.isNull())
        return QVariant();
    switch (type_) {
    case adCurrency:
        // Four decimals, as VB's Currency holds them; texts read by the regional rules.
        try {
            return vb::CCur(value_).toDouble();
        } catch (const vb::VbError&) {
            return value_;
        }
    case adDate:
    case adDBDate:
    case adDBTimeStamp:
        if (value_.typeId() == QMetaType::QDate)
            return vb::MakeDateTime(value_.toDate());
        if (value_.typeId() == QMetaType::QString && vb::IsDate(value_))
            return vb::CDate(value_);
        return value_.toDateTime();
    case adChar:
    case adVarChar:
    case adLongVarChar:
    case adWChar:
    case adVarWChar:
    case adLongVarWChar:
    case adBSTR:
        return value_.typeId() == QMetaType::QString ? value_ : QVariant(detail::regionalText(value_));
    case adInteger:
    case adSmallInt:
    case adTinyInt:
    case adUnsignedTinyInt:
        return value_.toInt();
    case adBigInt:
        return value_.toLongLong();
    case adBoolean:
        return value_.toBool();
    case adDouble:
    case adSingle:
    case adNumeric:
    case adDecimal: {
        bool ok = false;
        const double d = value_.toDouble(&ok);
        return ok ? QVariant(d) : value_;
    }
    default:
        return value_;
    }
}

Parameter& Parameters::Item(long index)
{
    if (index < 0 || index >= Count())
        raise(adErrItemNotFound, kParametersSource);
    return items_[qsizetype(index)];
}

Parameter& Parameters::Item(const QString& name)
{
    for (Parameter& p : items_)
        if (p.Name().compare(name, Qt::CaseInsensitive) == 0)
            return p;
    raise(adErrItemNotFound, kParametersSource);
}

void Parameters::Append(const Parameter& parameter)
{
    if (!parameter.Name().isEmpty())
        for (const Parameter& p : items_)
            if (p.Name().compare(parameter.Name(), Qt::CaseInsensitive) == 0)
                raise(adErrObjectInCollection, kParametersSource);
    items_.append(parameter);
}

void Parameters::Delete(long index)
{
    if (index < 0 || index >= Count())
        raise(adErrItemNotFound, kParametersSource);
    items_.removeAt(qsizetype(index));
}

QVariantList Parameters::boundValues() const
{
    QVariantList out;
    out.reserve(items_.size());
    for (const Parameter& p : items_)
        out.append(p.boundValue());
    return out;
}

struct Command::Data {
    Connection connection;   // a closed one until set: Execute raises 3709
    QString text;
    long timeout = 30;
    long type = adCmdText;
    ado::Parameters parameters;
};

Command::Command() : d_(std::make_shared<Data>()) {}

Connection Command::ActiveConnection() const { return d_->connection; }
void Command::setActiveConnection(const Connection& connection) { d_->connection = connection; }
QString Command::CommandText() const { return d_->text; }
void Command::setCommandText(const QString& text) { d_->text = text; }
long Command::CommandTimeout() const { return d_->timeout; }

void Command::setCommandTimeout(long seconds)
{
    if (seconds < 0)
        raise(adErrInvalidArgument, kCommandSource);
    d_->timeout = seconds;
}

long Command::CommandType() const { return d_->type; }
void Command::setCommandType(long type) { d_->type = type; }
ado::Parameters& Command::Parameters() { return d_->parameters; }

Parameter Command::CreateParameter(const QString& name, long type, long direction, long size, const QVariant& value) const
{
    return Parameter(name, type, direction, size, value);
}

Recordset Command::Execute(long* recordsAffected, const QVariantList& parameters, long options)
{
    const auto& conn = d_->connection.data();
    if (!conn || conn->state != adStateOpen)
        raise(adErrInvalidConnection, kCommandSource);
    QString sql = d_->text;
    if (d_->type == adCmdTable || d_->type == adCmdTableDirect)
        sql = QStringLiteral("SELECT * FROM ") + sql.trimmed();
    else if (d_->type == adCmdStoredProc)
        sql = QStringLiteral("EXEC ") + sql.trimmed();
    const QVariantList values = parameters.isEmpty() ? d_->parameters.boundValues() : parameters;
    detail::ExecResult result = conn->execute(sql, values, int(d_->timeout));
    if (recordsAffected)
        *recordsAffected = result.affected;
    Recordset rs;
    rs.data()->connection = conn;
    rs.data()->source = d_->text;
    if (result.rows && (options == adOptionUnspecified || !(options & adExecuteNoRecords))) {
        rs.data()->cursorType = conn->cursorLocation == adUseClient ? adOpenStatic : adOpenForwardOnly;
        rs.data()->lockType = adLockReadOnly;
        rs.data()->attach(std::move(result), true);
        if (rs.data()->stream)
            conn->registerStream(rs.data());
    }
    return rs;
}

} // namespace ado
