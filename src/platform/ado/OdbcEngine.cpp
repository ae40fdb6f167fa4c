// Servers (SQL Server, Oracle, any ODBC data source) through QODBC and unixODBC. Statements go as
// written: the server speaks the dialect the program writes.

#include "platform/ado/ConnectionString.h"
#include "platform/ado/Engine.h"
#include "platform/ado/OdbcSupport.h"
#include "platform/ado/StatementLog.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>

namespace ado::detail {

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("ado-odbc-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

SQLHANDLE handleOf(const QVariant& h)
{
    if (!h.isValid())
        return nullptr;
    if (h.metaType() == QMetaType::fromType<void*>())
        return h.value<void*>();
    if (h.metaType().sizeOf() == sizeof(void*))
        return *static_cast<void* const*>(h.constData());
    return nullptr;
}

QString fromSqlChar(const SQLCHAR* text, SQLSMALLINT length)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text), length);
}

// Every diagnostic record of a handle: ADO lists each as an Error.
QList<Error> diagnostics(SQLSMALLINT type, SQLHANDLE handle, const QString& source, const QString& password)
{
    QList<Error> out;
    if (!handle)
        return out;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLCHAR state[8] = {};
        SQLINTEGER native = 0;
        SQLCHAR message[2048] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN rc = SQLGetDiagRec(type, handle, i, state, &native, message, sizeof(message), &length);
        if (!SQL_SUCCEEDED(rc))
            break;
        Error e;
        e.SQLState = QString::fromLatin1(reinterpret_cast<const char*>(state));
        e.NativeError = native;
        e.Description = hidePassword(fromSqlChar(message, std::min<SQLSMALLINT>(length, sizeof(message) - 1)), password);
        e.Source = source;
        e.Number = e.SQLState.startsWith(QLatin1String("08")) ? hresult::UnspecifiedError
            : e.SQLState.startsWith(QLatin1String("23"))      ? hresult::IntegrityViolation
            : e.SQLState == QLatin1String("22001")             ? hresult::DataOverflow
            : e.SQLState == QLatin1String("HYT00") || e.SQLState == QLatin1String("HYT01") ? hresult::Timeout
            : e.SQLState == QLatin1String("42S02")                                        ? hresult::TableNotFound
                                                                                           : hresult::ErrorsInCommand;
        out.append(e);
    }
    // The first error's number stands for all of them, as ADO raises it.
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i].Number = out[0].Number;
    return out;
}

ColumnInfo columnFromField(const QSqlField& f)
{
    ColumnInfo c;
    c.name = f.name();
    const int length = f.length() > 0 ? f.length() : 0;
    const int precision = f.precision();
    // Drivers pad CHAR values themselves.
    auto text = [&](long type, long fallback) {
        c.type = type;
        c.definedSize = length > 0 ? length : fallback;
        c.kind = ValueKind::Text;
    };
    switch (f.typeID()) {
    case SQL_CHAR: text(adChar, 1); break;
    case SQL_VARCHAR: text(adVarChar, 8000); break;
    case SQL_LONGVARCHAR: text(adLongVarChar, 2147483647); break;
    case SQL_WCHAR: text(adWChar, 1); break;
    case SQL_WVARCHAR: text(adVarWChar, 4000); break;
    case SQL_WLONGVARCHAR: text(adLongVarWChar, 1073741823); break;
    case SQL_GUID: text(adGUID, 16); break;
    case SQL_INTEGER: c = columnFromDeclaration(c.name, QStringLiteral("INT")); break;
    case SQL_SMALLINT: c = columnFromDeclaration(c.name, QStringLiteral("SMALLINT")); break;
    case SQL_TINYINT: c = columnFromDeclaration(c.name, QStringLiteral("TINYINT")); break;
    case SQL_BIGINT: c = columnFromDeclaration(c.name, QStringLiteral("BIGINT")); break;
    case SQL_BIT: c = columnFromDeclaration(c.name, QStringLiteral("BIT")); break;
    case SQL_REAL: c = columnFromDeclaration(c.name, QStringLiteral("REAL")); break;
    case SQL_FLOAT:
    case SQL_DOUBLE: c = columnFromDeclaration(c.name, QStringLiteral("FLOAT")); break;
    case SQL_DECIMAL:
    case SQL_NUMERIC: {
        const int scale = precision >= 0 ? precision : 0;
        if (scale == 4 && (length == 19 || length == 10))
            c = columnFromDeclaration(c.name, QStringLiteral("MONEY"));
        else
            c = columnFromDeclaration(c.name, QStringLiteral("DECIMAL(%1,%2)").arg(length > 0 ? length : 18).arg(scale));
        break;
    }
    case SQL_TYPE_DATE:
    case SQL_DATE: c = columnFromDeclaration(c.name, QStringLiteral("DATE")); break;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP: c = columnFromDeclaration(c.name, QStringLiteral("DATETIME")); break;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: c = columnFromDeclaration(c.name, QStringLiteral("VARBINARY(MAX)")); break;
    default:
        switch (f.metaType().id()) {
        case QMetaType::Int: c = columnFromDeclaration(c.name, QStringLiteral("INT")); break;
        case QMetaType::LongLong: c = columnFromDeclaration(c.name, QStringLiteral("BIGINT")); break;
        case QMetaType::Double: c = columnFromDeclaration(c.name, QStringLiteral("FLOAT")); break;
        case QMetaType::Bool: c = columnFromDeclaration(c.name, QStringLiteral("BIT")); break;
        case QMetaType::QDateTime: c = columnFromDeclaration(c.name, QStringLiteral("DATETIME")); break;
        case QMetaType::QDate: c = columnFromDeclaration(c.name, QStringLiteral("DATE")); break;
        case QMetaType::QByteArray: c = columnFromDeclaration(c.name, QStringLiteral("BLOB")); break;
        default: text(adVarWChar, 4000); break;
        }
    }
    c.name = f.name();
    c.identity = f.isAutoValue();
    c.nullable = f.requiredStatus() != QSqlField::Required;
    c.baseTable = f.tableName();
    c.baseColumn = f.name();
    return c;
}

QVariant forOdbc(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isNull() ? QVariant(QString(QLatin1String(""))) : v;
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QByteArray:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return v;
    default:
        break;
    }
    return numberOrText(v);
}

class OdbcEngine : public Engine {
public:
    ~OdbcEngine() override { close(); }

    void open(const OpenRequest& request) override
    {
        request_ = request;
        name_ = nextConnectionName();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
        db.setDatabaseName(request.odbcConnect);
        db.setUserName(request.odbcUser);
        db.setPassword(request.odbcPassword);
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(std::max<long>(request.connectionTimeout, 1)));
        if (!db.open()) {
            const QSqlError e = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            name_.clear();
            ProviderFailure f;
            Error error;
            error.Number = hresult::UnspecifiedError;
            error.Description = hidePassword(e.databaseText().isEmpty() ? e.text() : e.databaseText(), request.password);
            error.NativeError = e.nativeErrorCode().toLong();
            error.SQLState = sqlStateFromMessage(error.Description);
            error.Source = request.source;
            f.errors.append(error);
            throw f;
        }
        dbmsName_ = dbmsName(db);
        level_ = 0;
    }

    void close() override
    {
        if (name_.isEmpty())
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (level_ > 0)
                db.rollback();
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
        name_.clear();
        level_ = 0;
    }

    ExecResult execute(const QString& sql, const QVariantList& parameters, int timeoutSeconds) override
    {
        return run(sql, parameters, timeoutSeconds);
    }

    ExecResult executeNative(const QString& sql, const QVariantList& parameters) override
    {
        return run(sql, parameters, 0);
    }

    void beginTransaction() override
    {
        if (level_ == 0 && !database().transaction())
            throw connectionFailure();
        ++level_;
    }

    void commitTransaction() override
    {
        if (level_ == 0)
            return;
        if (level_ == 1 && !database().commit())
            throw connectionFailure();
        --level_;
    }

    void rollbackTransaction() override
    {
        if (level_ == 0)
            return;
        level_ = 0;
        if (!database().rollback())
            throw connectionFailure();
    }

    int transactionLevel() const override { return level_; }
    void dropTransaction() override { level_ = 0; }

    QVariant lastIdentity() override
    {
        QString sql;
        if (dbmsName_.contains(QLatin1String("SQL Server"), Qt::CaseInsensitive))
            sql = QStringLiteral("SELECT @@IDENTITY");
        else if (dbmsName_.contains(QLatin1String("SQLite"), Qt::CaseInsensitive))
            sql = QStringLiteral("SELECT last_insert_rowid()");
        if (sql.isEmpty())
            return QVariant(QMetaType::fromType<int>());
        QSqlQuery q(database());
        if (!q.exec(sql) || !q.next())
            return QVariant(QMetaType::fromType<int>());
        return intWhereItFits(q.value(0).toLongLong());
    }

    QStringList primaryKey(const QString& table) override
    {
        QStringList keys;
        const QSqlIndex index = database().primaryIndex(table);
        for (int i = 0; i < index.count(); ++i)
            keys << index.fieldName(i);
        return keys;
    }

    bool integerKeyIsIdentity() const override { return dbmsName_.contains(QLatin1String("SQLite"), Qt::CaseInsensitive); }

    std::vector<TableEntry> tables() override
    {
        std::vector<TableEntry> out;
        const QSqlDatabase db = database();
        for (const QString& t : db.tables(QSql::Tables))
            out.push_back({t, QStringLiteral("TABLE")});
        for (const QString& v : db.tables(QSql::Views))
            out.push_back({v, QStringLiteral("VIEW")});
        return out;
    }

    std::vector<ColumnEntry> columns(const QString& table) override
    {
        std::vector<ColumnEntry> out;
        const QSqlDatabase db = database();
        const QSqlRecord record = db.record(table);
        const QSqlIndex key = db.primaryIndex(table);
        for (int i = 0; i < record.count(); ++i) {
            ColumnEntry e;
            e.name = record.fieldName(i);
            e.ordinal = i + 1;
            e.info = columnFromField(record.field(i));
            e.info.keyColumn = key.contains(e.name);
            e.hasDefault = record.field(i).defaultValue().isValid();
            e.defaultText = record.field(i).defaultValue().toString();
            out.push_back(e);
        }
        return out;
    }

    void setIsolationLevel(long level) override { isolation_ = level; }

    void changeDatabase(const QString& name) override
    {
        if (name.compare(request_.database, Qt::CaseInsensitive) == 0)
            return;
        QString n = name;
        n.replace(QLatin1Char(']'), QLatin1String("]]"));
        run(QStringLiteral("USE [%1]").arg(n), {}, 0);
        request_.database = name;
    }

private:
    QSqlDatabase database() const { return QSqlDatabase::database(name_, false); }

    ProviderFailure connectionFailure() const
    {
        ProviderFailure f;
        const QVariant h = database().driver()->handle();
        f.errors = diagnostics(SQL_HANDLE_DBC, handleOf(h), request_.source, request_.password);
        if (f.errors.isEmpty()) {
            Error e;
            e.Number = hresult::UnspecifiedError;
            e.Description = hidePassword(database().lastError().text(), request_.password);
            e.SQLState = QStringLiteral("HY000");
            e.Source = request_.source;
            f.errors.append(e);
        }
        return f;
    }

    ProviderFailure statementFailure(const QSqlQuery& q) const
    {
        ProviderFailure f;
        if (q.result())
            f.errors = diagnostics(SQL_HANDLE_STMT, handleOf(q.result()->handle()), request_.source, request_.password);
        if (f.errors.isEmpty()) {
            const QSqlError e = q.lastError();
            Error error;
            error.Number = hresult::ErrorsInCommand;
            error.Description = hidePassword(e.databaseText().isEmpty() ? e.text() : e.databaseText(), request_.password);
            error.NativeError = e.nativeErrorCode().toLong();
            error.SQLState = QStringLiteral("42000");
            error.Source = request_.source;
            f.errors.append(error);
        }
        return f;
    }

    ExecResult run(const QString& sql, const QVariantList& parameters, int timeoutSeconds)
    {
        QVariantList bound;
        bound.reserve(parameters.size());
        for (const QVariant& p : parameters)
            bound.append(forOdbc(p));
        reportStatement(request_, sql, bound);
        QSqlQuery q(database());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw statementFailure(q);
        if (timeoutSeconds > 0 && q.result()) {
            if (SQLHANDLE stmt = handleOf(q.result()->handle()))
                SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(timeoutSeconds)), 0);
        }
        for (const QVariant& p : bound)
            q.addBindValue(p);
        if (!q.exec())
            throw statementFailure(q);
        ExecResult result;
        // The first result that has rows; action counts before it add up.
        for (;;) {
            if (q.isSelect()) {
                auto mem = std::make_unique<MemoryCursor>();
                const QSqlRecord record = q.record();
                for (int i = 0; i < record.count(); ++i)
                    mem->columns.push_back(columnFromField(record.field(i)));
                while (q.next())
                    for (int i = 0; i < record.count(); ++i)
                        mem->data.push_back(convertValue(q.value(i), mem->columns[size_t(i)]));
                result.rows = std::move(mem);
                break;
            }
            const int n = q.numRowsAffected();
            if (n >= 0)
                result.affected = std::max(result.affected, 0L) + n;
            if (!q.nextResult())
                break;
        }
        return result;
    }

    static QString dbmsName(const QSqlDatabase& db)
    {
        SQLHANDLE dbc = handleOf(db.driver()->handle());
        if (!dbc)
            return {};
        SQLCHAR name[256] = {};
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetInfo(dbc, SQL_DBMS_NAME, name, sizeof(name), &length)))
            return {};
        return QString::fromUtf8(reinterpret_cast<const char*>(name));
    }

    OpenRequest request_;
    QString name_;
    QString dbmsName_;
    int level_ = 0;
    long isolation_ = adXactReadCommitted;
};

} // namespace

std::unique_ptr<Engine> makeOdbcEngine()
{
    return std::make_unique<OdbcEngine>();
}

} // namespace ado::detail
