#include "platform/report/ReportData.h"

#include "platform/ado/TsqlTranslator.h"
#include "platform/sys/Folders.h"
#include "platform/vb/VbError.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <sql.h>
#include <sqlext.h>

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

// Dates reach the embedded database in its stored form, so that text order is time order.
QVariant bindable(const QVariant& v, bool sqlite)
{
    if (!sqlite)
        return v;
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(Qt::ISODate) : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return v;
}

class QtCursor : public ReportCursor {
public:
    explicit QtCursor(QSqlQuery q) : q_(std::move(q)) {}
    bool next() override { return q_.next(); }
    QVariant value(int column) const override { return q_.value(column); }

private:
    QSqlQuery q_;
};

class QtSource : public ReportDataSource {
public:
    QtSource(QString name, bool owned) : name_(std::move(name)), owned_(owned) {}
    ~QtSource() override
    {
        if (owned_) {
            QSqlDatabase::database(name_, false).close();
            QSqlDatabase::removeDatabase(name_);
        }
    }

    QStringList columns(const QString& sql, const QVariantList& values) override
    {
        QSqlQuery q = run(QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") AS q_cols WHERE 1 = 0"), values);
        QStringList out;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            out << r.fieldName(i);
        return out;
    }

    std::unique_ptr<ReportCursor> query(const QString& sql, const QVariantList& values) override
    {
        return std::make_unique<QtCursor>(run(sql, values));
    }

private:
    QSqlQuery run(const QString& sql, const QVariantList& values)
    {
        QSqlDatabase db = QSqlDatabase::database(name_);
        const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
        QString text = sql;
        if (sqlite) {
            // The reports' statements are written in SQL Server's dialect, as everywhere else.
            static const ado::TsqlTranslator translator;
            const ado::SqlTranslation t = translator.translate(sql);
            if (t.understood && t.steps.size() == 1 && t.steps[0].kind == ado::SqlStep::Kind::Execute)
                text = t.steps[0].sql;
        }
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(text))
            throw vb::VbError(kQueryFailed, QStringLiteral("Error al leer los datos del reporte: %1").arg(q.lastError().text()),
                              QStringLiteral("Reporte"));
        for (const QVariant& v : values)
            q.addBindValue(bindable(v, sqlite));
        if (!q.exec())
            throw vb::VbError(kQueryFailed, QStringLiteral("Error al leer los datos del reporte: %1").arg(q.lastError().text()),
                              QStringLiteral("Reporte"));
        return q;
    }

    QString name_;
    bool owned_;
};

} // namespace

void setDataSourceFactory(DataSourceFactory f) { factory() = std::move(f); }

std::unique_ptr<ReportDataSource> openDataSource(const ConnectInfo& connect)
{
    if (factory())
        return factory()(connect);
    return openDefaultDataSource(connect);
}

void setEmbeddedDatabaseFolder(const QString& folder) { embeddedFolder() = folder; }

QString embeddedDatabaseFolder()
{
    return embeddedFolder().isEmpty() ? sys::programFolder() + QStringLiteral("/data") : embeddedFolder();
}

bool odbcDataSourceExists(const QString& dsn)
{
    if (dsn.trimmed().isEmpty())
        return false;
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        return false;
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    bool found = false;
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR desc[256];
    SQLSMALLINT nameLen = 0, descLen = 0;
    SQLUSMALLINT dir = SQL_FETCH_FIRST;
    while (SQL_SUCCEEDED(SQLDataSources(env, dir, name, sizeof name, &nameLen, desc, sizeof desc, &descLen))) {
        if (QString::fromLocal8Bit(reinterpret_cast<const char*>(name), nameLen).compare(dsn.trimmed(), Qt::CaseInsensitive) == 0) {
            found = true;
            break;
        }
        dir = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return found;
}

std::unique_ptr<ReportDataSource> openDefaultDataSource(const ConnectInfo& c)
{
    const QString name = QStringLiteral("report-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString shown = c.dsn.isEmpty() ? c.driver : c.dsn;
    if (!c.driver.isEmpty() || odbcDataSourceExists(c.dsn)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        QString cs = c.driver.isEmpty() ? QStringLiteral("DSN=%1").arg(c.dsn) : QStringLiteral("DRIVER={%1}").arg(c.driver);
        if (!c.database.isEmpty())
            cs += QStringLiteral(";DATABASE=%1").arg(c.database);
        db.setDatabaseName(cs);
        db.setUserName(c.user);
        db.setPassword(c.password);
        if (!db.open()) {
            const QString why = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw vb::VbError(kNoSource, QStringLiteral("No se puede abrir el origen de datos %1: %2").arg(shown, why),
                              QStringLiteral("Reporte"));
        }
        return std::make_unique<QtSource>(name, true);
    }
    const QString file = embeddedDatabaseFolder() + '/' + c.dsn.trimmed() + QStringLiteral(".sqlite");
    if (c.dsn.trimmed().isEmpty() || !QFileInfo(file).isFile())
        throw vb::VbError(kNoSource,
                          QStringLiteral("No se puede abrir el origen de datos %1: no hay un origen ODBC ni una base de datos con ese nombre")
                              .arg(shown.isEmpty() ? QStringLiteral("(sin nombre)") : shown),
                          QStringLiteral("Reporte"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            const QString why = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw vb::VbError(kNoSource, QStringLiteral("No se puede abrir el origen de datos %1: %2").arg(shown, why),
                              QStringLiteral("Reporte"));
        }
    }
    return std::make_unique<QtSource>(name, true);
}

std::unique_ptr<ReportDataSource> qtSqlDataSource(const QString& connectionName)
{
    return std::make_unique<QtSource>(connectionName, false);
}

} // namespace report
