#include "platform/report/ReportData.h"

#include "platform/ado/Command.h"
#include "platform/ado/ConnectionString.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ado/OdbcSupport.h"
#include "platform/ado/Recordset.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Folders.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>

namespace report {

namespace {

constexpr long kNoSource = 20599;
constexpr long kQueryFailed = 20515;

DataSourceFactory& factory()
{
    static DataSourceFactory f;
    return f;
}

QString& embeddedFolder()
{
    static QString f;
    return f;
}

// A provider's text with the password of the connect string out of it, however it got there.
QString withoutPassword(const QString& text, const QString& password)
{
    return maskConnectString(ado::maskConnectionString(ado::hidePassword(text, password)));
}

// The value as a bound parameter of its own type, so that a server compares it as a number, a
// text or a date and not as whatever the driver guesses.
ado::Parameter parameterOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return ado::Parameter(QString(), ado::adVarWChar, ado::adParamInput, 1, QVariant());
    switch (v.typeId()) {
    case QMetaType::QString:
        return ado::Parameter(QString(), ado::adVarWChar, ado::adParamInput, std::max<long>(1, long(v.toString().size())), v);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return ado::Parameter(QString(), ado::adInteger, ado::adParamInput, 4, v);
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return ado::Parameter(QString(), ado::adBigInt, ado::adParamInput, 8, v);
    case QMetaType::Double:
    case QMetaType::Float:
        return ado::Parameter(QString(), ado::adDouble, ado::adParamInput, 8, v);
    case QMetaType::Bool:
        return ado::Parameter(QString(), ado::adBoolean, ado::adParamInput, 1, v);
    case QMetaType::QDate:
        return ado::Parameter(QString(), ado::adDBTimeStamp, ado::adParamInput, 16, vb::ToVbDate(v.toDate()));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return ado::Parameter(QString(), ado::adDBTimeStamp, ado::adParamInput, 16, vb::MakeDateTime(dt.date(), dt.time()));
    }
    default:
        return ado::Parameter(QString(), ado::adVariant, ado::adParamInput, 0, v);
    }
}

// A date read back at a local midnight that the clock skipped is still that date.
QVariant settled(QVariant v)
{
    if (v.typeId() == QMetaType::QDateTime && !v.isNull()) {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid() && dt.date().isValid())
            return vb::MakeDateTime(dt.date(), dt.time().isValid() ? dt.time() : QTime(0, 0));
    }
    return v;
}

class AdoCursor : public ReportCursor {
public:
    AdoCursor(ado::Recordset rs, QString password) : rs_(std::move(rs)), password_(std::move(password)) {}

    bool next() override
    {
        try {
            if (rs_.State() != ado::adStateOpen)
                return false;
            if (started_)
                rs_.MoveNext();
            started_ = true;
            return !rs_.Eof();
        } catch (const vb::VbError& e) {
            throw vb::VbError(kQueryFailed,
                              QStringLiteral("Error al leer los datos del reporte: %1").arg(withoutPassword(e.Description, password_)),
                              QStringLiteral("Reporte"));
        }
    }

    QVariant value(int column) const override { return settled(rs_.Fields(long(column)).Value()); }

private:
    mutable ado::Recordset rs_;
    QString password_;
    bool started_ = false;
};

class AdoSource : public ReportDataSource {
public:
    AdoSource(ado::Connection cn, bool owned, QString password)
        : cn_(std::move(cn)), owned_(owned), password_(std::move(password))
    {
    }
    ~AdoSource() override
    {
        if (owned_ && cn_.State() == ado::adStateOpen) {
            try {
                cn_.Close();
            } catch (const vb::VbError&) {
            }
        }
    }

    QStringList columns(const QString& sql, const QVariantList& values) override
    {
        ado::Recordset rs = run(QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") AS q_cols WHERE 1 = 0"), values);
        QStringList out;
        if (rs.State() != ado::adStateOpen)
            return out;
        for (long i = 0; i < rs.Fields().Count(); ++i)
            out << rs.Fields(i).Name();
        rs.Close();
        return out;
    }

    std::unique_ptr<ReportCursor> query(const QString& sql, const QVariantList& values) override
    {
        return std::make_unique<AdoCursor>(run(sql, values), password_);
    }

private:
    ado::Recordset run(const QString& sql, const QVariantList& values)
    {
        ado::Command cmd;
        cmd.setActiveConnection(cn_);
        cmd.setCommandType(ado::adCmdText);
        // A report over a whole ledger may read for a long while; it is not cut short.
        cmd.setCommandTimeout(0);
        cmd.setCommandText(sql);
        for (const QVariant& v : values)
            cmd.Parameters().Append(parameterOf(v));
        try {
            ado::Recordset rs;
            rs.Open(cmd, ado::adOpenForwardOnly, ado::adLockReadOnly);
            return rs;
        } catch (const vb::VbError& e) {
            throw vb::VbError(kQueryFailed,
                              QStringLiteral("Error al leer los datos del reporte: %1").arg(withoutPassword(e.Description, password_)),
                              QStringLiteral("Reporte"));
        }
    }

    ado::Connection cn_;
    bool owned_;
    QString password_;
};

class RewritingSource : public ReportDataSource {
public:
    RewritingSource(std::unique_ptr<ReportDataSource> inner, StatementRewrite rewrite)
        : inner_(std::move(inner)), rewrite_(std::move(rewrite))
    {
    }
    QStringList columns(const QString& sql, const QVariantList& values) override
    {
        return inner_->columns(rewrite_(sql), values);
    }
    std::unique_ptr<ReportCursor> query(const QString& sql, const QVariantList& values) override
    {
        return inner_->query(rewrite_(sql), values);
    }

private:
    std::unique_ptr<ReportDataSource> inner_;
    StatementRewrite rewrite_;
};

} // namespace

std::unique_ptr<ReportDataSource> rewritingDataSource(std::unique_ptr<ReportDataSource> inner, StatementRewrite rewrite)
{
    if (!inner || !rewrite)
        return inner;
    return std::make_unique<RewritingSource>(std::move(inner), std::move(rewrite));
}

void setDataSourceFactory(DataSourceFactory f) { factory() = std::move(f); }

std::unique_ptr<ReportDataSource> openDataSource(const ConnectInfo& connect)
{
    if (factory())
        return factory()(connect);
    return openDefaultDataSource(connect);
}

void setEmbeddedDatabaseFolder(const QString& folder) { embeddedFolder() = sys::toInternalSeparators(folder.trimmed()); }

QString embeddedDatabaseFolder()
{
    return embeddedFolder().isEmpty() ? sys::programFolder() + QStringLiteral("/data") : embeddedFolder();
}

std::unique_ptr<ReportDataSource> openDefaultDataSource(const ConnectInfo& c)
{
    const QString dsn = c.dsn.trimmed();
    const QString shown = dsn.isEmpty() ? c.driver.trimmed() : dsn;
    QString text;
    if (!c.driver.trimmed().isEmpty() || ado::odbcDataSourceExists(dsn)) {
        text = c.driver.trimmed().isEmpty() ? QStringLiteral("DSN=%1;").arg(ado::odbcValue(dsn))
                                            : QStringLiteral("DRIVER={%1};").arg(QString(c.driver.trimmed()).replace('}', QLatin1String("}}")));
        if (!c.database.trimmed().isEmpty())
            text += QStringLiteral("DATABASE=%1;").arg(ado::odbcValue(c.database.trimmed()));
        text += QStringLiteral("UID=%1;PWD=%2;").arg(ado::odbcValue(c.user), ado::odbcValue(c.password));
    } else {
        // No data source of that name: the embedded database of that name.
        const QString folder = embeddedDatabaseFolder();
        const bool nameIsAFile = !dsn.isEmpty() && !dsn.contains('/') && !dsn.contains('\\') && !dsn.startsWith('.');
        if (!nameIsAFile || !QFileInfo(ado::embeddedDatabasePath(dsn, folder)).isFile())
            throw vb::VbError(kNoSource,
                              QStringLiteral("No se puede abrir el origen de datos %1: no hay un origen ODBC ni una base de datos con ese nombre")
                                  .arg(shown.isEmpty() ? QStringLiteral("(sin nombre)") : shown),
                              QStringLiteral("Reporte"));
        text = QStringLiteral("PROVIDER=SQLOLEDB;Server=%1;Database=%2;UId=%3;Pwd=%4;")
                   .arg(ado::odbcValue(QStringLiteral("sqlite:") + folder), ado::odbcValue(dsn), ado::odbcValue(c.user),
                        ado::odbcValue(c.password));
    }
    ado::Connection cn;
    cn.setCursorLocation(ado::adUseServer);
    try {
        cn.Open(text);
    } catch (const vb::VbError& e) {
        throw vb::VbError(kNoSource,
                          QStringLiteral("No se puede abrir el origen de datos %1: %2").arg(shown, withoutPassword(e.Description, c.password)),
                          QStringLiteral("Reporte"));
    }
    return std::make_unique<AdoSource>(std::move(cn), true, c.password);
}

std::unique_ptr<ReportDataSource> adoDataSource(const ado::Connection& connection)
{
    return std::make_unique<AdoSource>(connection, false, QString());
}

} // namespace report
