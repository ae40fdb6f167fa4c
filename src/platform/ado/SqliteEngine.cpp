// The embedded database: SQLite through QSQLITE, speaking SQL Server's dialect through the
// translator, with SQL Server's comparison rule and functions installed on every connection.

#include "platform/ado/DateText.h"
#include "platform/ado/Engine.h"
#include "platform/ado/SqliteFunctions.h"
#include "platform/ado/StatementLog.h"
#include "platform/ado/TsqlTranslator.h"
#include "platform/vb/Regional.h"

#include <QAtomicInt>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

#include <sqlite3.h>

namespace ado::detail {

namespace {

const QString kSource = QStringLiteral("SQLite");

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("ado-sqlite-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

sqlite3_stmt* statementOf(const QSqlQuery& q)
{
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(h.constData());
}

Error makeError(long number, long native, const char* state, const QString& text)
{
    return providerError(number, native, QLatin1String(state), text, kSource);
}

// SQLite's failures with the numbers the program and SQL Server's clients know.
ProviderFailure mapSqliteError(int code, const QString& message, bool timedOut)
{
    ProviderFailure f;
    const int primary = code & 0xFF;
    if (timedOut || primary == SQLITE_INTERRUPT || primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        f.errors.append(makeError(hresult::Timeout, 0, "HYT00",
                                  timedOut || primary == SQLITE_INTERRUPT
                                      ? QStringLiteral("Tiempo de espera agotado.")
                                      : QStringLiteral("Tiempo de espera agotado: la base de datos está bloqueada por otra conexión.")));
        return f;
    }
    if (primary == SQLITE_CONSTRAINT) {
        long native = 547;
        long number = hresult::IntegrityViolation;
        const char* state = "23000";
        switch (code) {
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_ROWID:
            native = 2627;
            break;
        case SQLITE_CONSTRAINT_NOTNULL:
            native = 515;
            break;
        case SQLITE_CONSTRAINT_TRIGGER:
            native = 50000;
            number = hresult::ErrorsInCommand;
            state = "42000";
            break;
        default:
            break;
        }
        f.errors.append(makeError(number, native, state, message));
        // SQL Server follows a refused statement with this notice; the program counts on it.
        f.errors.append(makeError(number, 3621, "01000", QStringLiteral("Se terminó la instrucción.")));
        return f;
    }
    if (primary == SQLITE_ERROR) {
        if (const auto server = serverErrorOf(message)) {
            // A text that is no number where the server converts it to one, and the like.
            const long native = server->nativeError;
            const bool conversion = native == 245 || native == 248 || native == 8114 || native == 235;
            const char* state = native == 248 ? "22003" : conversion ? "22018" : "42000";
            f.errors.append(makeError(conversion ? hresult::CannotConvertValue : hresult::ErrorsInCommand, native, state,
                                      server->message));
            return f;
        }
        if (message.startsWith(QLatin1String("no such table")))
            f.errors.append(makeError(hresult::TableNotFound, 208, "42S02", message));
        else if (message.startsWith(QLatin1String("no such column")))
            f.errors.append(makeError(hresult::ErrorsInCommand, 207, "42S22", message));
        else if (message.contains(QLatin1String("syntax error")) || message.startsWith(QLatin1String("incomplete input")))
            f.errors.append(makeError(hresult::ErrorsInCommand, 102, "42000", message));
        else if (message.startsWith(QLatin1String("no such function")))
            f.errors.append(makeError(hresult::ErrorsInCommand, 195, "42000", message));
        else if (message.contains(QLatin1String("already exists")))
            f.errors.append(makeError(hresult::ErrorsInCommand, 2714, "42S01", message));
        else if (message.startsWith(QLatin1String("duplicate column name")))
            f.errors.append(makeError(hresult::ErrorsInCommand, 2705, "42S21", message));
        else if (message.startsWith(QLatin1String("ambiguous column name")))
            f.errors.append(makeError(hresult::ErrorsInCommand, 209, "42000", message));
        else
            f.errors.append(makeError(hresult::ErrorsInCommand, 0, "42000", message));
        return f;
    }
    if (primary == SQLITE_READONLY) {
        f.errors.append(makeError(hresult::UnspecifiedError, 3906, "42000", message));
        return f;
    }
    if (primary == SQLITE_TOOBIG || primary == SQLITE_MISMATCH || primary == SQLITE_RANGE) {
        f.errors.append(makeError(hresult::ErrorsInCommand, 0, "22018", message));
        return f;
    }
    // A damaged file, a failing disk and a full disk stay whatever the connection does: each
    // has a number of its own, never one that the program takes for a lost server.
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
        f.errors.append(makeError(hresult::StorageCorrupt, 824, "HY000",
                                  QStringLiteral("La base de datos está dañada: una de sus páginas no se puede leer (%1). "
                                                 "Hay que restaurarla desde una copia de seguridad.")
                                      .arg(message)));
        return f;
    }
    if (primary == SQLITE_IOERR) {
        f.errors.append(makeError(hresult::StorageReadFault, 823, "HY000",
                                  QStringLiteral("Error de entrada/salida del disco en la base de datos (%1).").arg(message)));
        return f;
    }
    if (primary == SQLITE_FULL) {
        f.errors.append(makeError(hresult::StorageFull, 1105, "HY000",
                                  QStringLiteral("El disco está lleno: no hay lugar para escribir en la base de datos (%1).")
                                      .arg(message)));
        return f;
    }
    // File and memory failures: never with a native number that means a lost server.
    f.errors.append(makeError(hresult::UnspecifiedError, 0, "HY000", message));
    return f;
}

ProviderFailure failureOf(const QSqlError& error, bool timedOut)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    QString message = error.databaseText();
    if (message.isEmpty())
        message = error.driverText();
    return mapSqliteError(ok ? code : SQLITE_ERROR, message, timedOut);
}

QVariant forSqlite(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::QString:
        // A null QString is VB's "", not Null.
        return v.toString().isNull() ? QVariant(QString(QLatin1String(""))) : v;
    case QMetaType::QDateTime:
        return canonicalDateText(v.toDateTime());
    case QMetaType::QDate:
        return canonicalDateText(v.toDate());
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::QByteArray:
        return v.toByteArray().isNull() ? QVariant(QByteArray("")) : v;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::Short:
        return v;
    default:
        break;
    }
    return numberOrText(v);
}

// The database's columns, for the translator.
class SchemaTypes : public ColumnTypes {
public:
    void load(sqlite3* db)
    {
        tables_.clear();
        anyTable_.clear();
        pkCount_.clear();
        const char* sql =
            "SELECT m.name, p.name, p.type, p.pk FROM sqlite_schema m JOIN pragma_table_info(m.name) p "
            "WHERE m.type IN ('table','view') AND m.name NOT LIKE 'sqlite_%'";
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))).toUpper();
                const QString column = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))).toUpper();
                const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
                const SqlType t = sqlTypeFromDeclaration(type);
                tables_[table].insert(column, t);
                if (sqlite3_column_int(stmt, 3) > 0)
                    pkCount_[table] += 1;
                auto it = anyTable_.find(column);
                if (it == anyTable_.end())
                    anyTable_.insert(column, t);
                else if (*it != t)
                    *it = SqlType::Unknown;
            }
        }
        sqlite3_finalize(stmt);
        loaded_ = true;
    }
    bool loaded() const { return loaded_; }
    void invalidate() { loaded_ = false; }

    SqlType columnType(const QString& table, const QString& column) const override
    {
        const auto t = tables_.find(table.toUpper());
        if (t == tables_.end())
            return SqlType::Unknown;
        return t->value(column.toUpper(), SqlType::Unknown);
    }
    SqlType columnTypeInAnyTable(const QString& column) const override
    {
        return anyTable_.value(column.toUpper(), SqlType::Unknown);
    }
    int primaryKeyColumns(const QString& table) const { return pkCount_.value(table.toUpper(), 0); }

private:
    QHash<QString, QHash<QString, SqlType>> tables_;
    QHash<QString, SqlType> anyTable_;
    QHash<QString, int> pkCount_;
    bool loaded_ = false;
};

class SqliteCursor : public ResultCursor {
public:
    explicit SqliteCursor(std::unique_ptr<QSqlQuery> query) : q_(std::move(query)) {}

    bool next() override
    {
        if (done_)
            return false;
        if (!q_->next()) {
            done_ = true;
            // A row that fails (a conversion the server refuses) ends the rows with an error,
            // never as if they were all read.
            const QSqlError error = q_->lastError();
            q_->finish();   // ends SQLite's read of the tables
            if (error.isValid())
                throw failureOf(error, false);
            return false;
        }
        if (first_) {
            first_ = false;
            for (size_t i = 0; i < columns.size(); ++i)
                if (columns[i].kind == ValueKind::Dynamic)
                    settleDynamicColumn(columns[i], q_->value(int(i)));
        }
        return true;
    }
    QVariant value(int column) const override
    {
        const ColumnInfo& c = columns[size_t(column)];
        if (c.kind != ValueKind::DateTime && c.kind != ValueKind::Date)
            return convertValue(q_->value(column), c);
        // Making a local-time QDateTime asks the C library for the time zone every time; the
        // dates of a ledger repeat, so each column keeps the ones it made.
        QVariant raw = q_->value(column);
        if (raw.typeId() != QMetaType::QString)
            return convertValue(std::move(raw), c);
        if (dates_.size() < columns.size())
            dates_.resize(columns.size());
        DateCache& cache = dates_[size_t(column)];
        const QString& text = *static_cast<const QString*>(raw.constData());
        if (!cache.lastText.isNull() && text == cache.lastText)
            return cache.lastValue;
        QVariant value;
        if (auto it = cache.known.constFind(text); it != cache.known.constEnd()) {
            value = *it;
        } else {
            value = convertValue(raw, c);
            if (cache.known.size() >= 4096)
                cache.known.clear();
            cache.known.insert(text, value);
        }
        cache.lastText = text;
        cache.lastValue = value;
        return value;
    }

private:
    struct DateCache {
        QString lastText;
        QVariant lastValue;
        QHash<QString, QVariant> known;
    };
    mutable std::vector<DateCache> dates_;
    std::unique_ptr<QSqlQuery> q_;
    bool first_ = true;
    bool done_ = false;
};

class SqliteEngine : public Engine {
public:
    ~SqliteEngine() override { close(); }

    void open(const OpenRequest& request) override
    {
        request_ = request;
        QFile file(request.path);
        if (!file.exists())
            throw cannotOpen(request);
        // An empty file would open as an empty database and fail later on its first table.
        if (file.size() == 0)
            throw emptyDatabase(request);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray head = file.read(16);
            if (!head.isEmpty() && head != QByteArray("SQLite format 3\0", 16))
                throw notADatabase(request);
        }
        name_ = nextConnectionName();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
            db.setDatabaseName(request.path);
            if (!db.open()) {
                const QSqlError e = db.lastError();
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(name_);
                name_.clear();
                throw failureOf(e, false);
            }
            const QVariant h = db.driver()->handle();
            handle_ = h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.constData()) : nullptr;
        }
        if (!handle_) {
            close();
            throw notADatabase(request);
        }
        sqlite3_extended_result_codes(handle_, 1);
        installSqlServerBehaviour(handle_, &hooks_);
        sqlite3_busy_timeout(handle_, int(std::max<long>(request.connectionTimeout, 1)) * 1000);
        busySeconds_ = -1;
        sqlite3_exec(handle_, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
        sqlite3_exec(handle_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(handle_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        // A file that only looks like SQLite fails here rather than at its first statement.
        if (sqlite3_exec(handle_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
            close();
            throw notADatabase(request);
        }
        ensureProgramCollation(handle_);
        // The index is added when nobody else writes; a station that waits for another's
        // transaction opens without it and tries again next time.
        sqlite3_busy_timeout(handle_, 0);
        ensureReportIndexes(handle_);
        sqlite3_busy_timeout(handle_, int(std::max<long>(request.connectionTimeout, 1)) * 1000);
        const QByteArray cache = "PRAGMA cache_size = -" + QByteArray::number(kReportCacheKiB);
        sqlite3_exec(handle_, cache.constData(), nullptr, nullptr, nullptr);
        schema_.invalidate();
        clearTranslations();
        level_ = 0;
    }

    void close() override
    {
        if (name_.isEmpty())
            return;
        if (handle_) {
            if (level_ > 0 && !sqlite3_get_autocommit(handle_)) {
                reportStatement(request_, QStringLiteral("ROLLBACK"), {});
                sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            removeSqliteHooks(handle_);
        }
        handle_ = nullptr;
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
        name_.clear();
        level_ = 0;
    }

    ExecResult execute(const QString& sql, const QVariantList& parameters, int timeoutSeconds) override
    {
        const std::shared_ptr<const SqlTranslation> t = translation(sql);
        if (!t->refusal.isEmpty())
            throw single(hresult::ErrorsInCommand, 1060, "42000", t->refusal);
        if (parameters.size() < t->parameterCount) {
            ProviderFailure f;
            f.errors.append(makeError(hresult::ParameterMissing, 0, "07002", adoErrorText(hresult::ParameterMissing)));
            throw f;
        }
        ExecResult result;
        const int count = int(t->steps.size());
        int i = 0;
        while (i < count) {
            const SqlStep& step = t->steps[i];
            switch (step.kind) {
            case SqlStep::Kind::Execute: {
                const bool lastStep = i == count - 1;
                Ran ran = run(step.sql, parameters.mid(step.firstParameter, step.parameterCount), timeoutSeconds);
                if (ran.query->isSelect()) {
                    if (!result.rows) {
                        auto cursor = makeCursor(std::move(ran), step.columnTypes);
                        if (lastStep) {
                            const QString text = step.sql;
                            const QVariantList args = parameters.mid(step.firstParameter, step.parameterCount);
                            const QVector<SqlType> types = step.columnTypes;
                            result.rerun = [this, text, args, types, timeoutSeconds]() -> std::unique_ptr<ResultCursor> {
                                return makeCursor(run(text, args, timeoutSeconds), types);
                            };
                            result.rows = std::move(cursor);
                        } else {
                            result.rows = readAll(*cursor, false);
                        }
                    }
                } else {
                    result.affected = std::max(result.affected, 0L) + ran.changed;
                }
                break;
            }
            case SqlStep::Kind::JumpUnless:
            case SqlStep::Kind::Jump: {
                // The translator never gives a target outside the steps; a step list that had
                // one is refused rather than followed.
                if (step.target < 0 || step.target > count)
                    throw single(hresult::ErrorsInCommand, 102, "42000",
                                 QStringLiteral("La instrucción no se pudo traducir: salto fuera de sus pasos."));
                if (step.kind == SqlStep::Kind::Jump) {
                    i = step.target;
                    continue;
                }
                Ran ran = run(step.sql, parameters.mid(step.firstParameter, step.parameterCount), timeoutSeconds);
                const bool holds = ran.query->next() && ran.query->value(0).toLongLong() != 0;
                if (ran.query->lastError().isValid())
                    throw failed(ran.query->lastError(), false);
                if (!holds) {
                    i = step.target;
                    continue;
                }
                break;
            }
            case SqlStep::Kind::BeginTransaction:
                lockWaitSeconds_ = timeoutSeconds;
                beginTransaction();
                break;
            case SqlStep::Kind::CommitTransaction:
                if (level_ == 0)
                    throw single(hresult::ErrorsInCommand, 3902, "25000",
                                 QStringLiteral("La solicitud COMMIT TRANSACTION no tiene la correspondiente BEGIN TRANSACTION."));
                commitTransaction();
                break;
            case SqlStep::Kind::RollbackTransaction:
                if (level_ == 0)
                    throw single(hresult::ErrorsInCommand, 3903, "25000",
                                 QStringLiteral("La solicitud ROLLBACK TRANSACTION no tiene la correspondiente BEGIN TRANSACTION."));
                rollbackTransaction();
                break;
            }
            ++i;
        }
        return result;
    }

    ExecResult executeNative(const QString& sql, const QVariantList& parameters) override
    {
        ExecResult result;
        Ran ran = run(sql, parameters, 0);
        if (ran.query->isSelect())
            result.rows = makeCursor(std::move(ran), {});
        else
            result.affected = ran.changed;
        return result;
    }

    void setLockWait(int seconds) override { lockWaitSeconds_ = seconds; }

    void beginTransaction() override
    {
        if (level_ == 0) {
            // A transaction takes the write lock as it begins: one that read first could never
            // wait for another station's writing (SQLite refuses its upgrade at once), so a
            // second station waits here, up to the command time-out, and then goes on.
            waitForLocks(lockWaitSeconds_);
            direct("BEGIN IMMEDIATE");
        }
        ++level_;
    }

    void commitTransaction() override
    {
        if (level_ == 0)
            return;
        if (level_ == 1)
            direct("COMMIT");
        --level_;
    }

    void rollbackTransaction() override
    {
        if (level_ == 0)
            return;
        if (beforeWrite)
            beforeWrite({}, true);   // a rollback ends every read still going on
        level_ = 0;
        if (!sqlite3_get_autocommit(handle_))
            direct("ROLLBACK");
    }

    int transactionLevel() const override { return level_; }

    void dropTransaction() override
    {
        if (level_ > 0)
            rollbackTransaction();
    }

    QVariant lastIdentity() override
    {
        if (!hooks_.hasIdentity)
            return QVariant(QMetaType::fromType<int>());
        return intWhereItFits(hooks_.lastIdentity);
    }

    QString equalsAtScale(const QString& column, int decimals) const override
    {
        // Stored as binary floating point: compared at the column's scale.
        return QStringLiteral("round(%1, %2) = round(?, %2)").arg(column).arg(decimals);
    }

    QStringList primaryKey(const QString& table) override
    {
        QStringList keys;
        for (const ColumnEntry& c : columns(table))
            if (c.info.keyColumn)
                keys << c.name;
        return keys;
    }

    bool integerKeyIsIdentity() const override { return true; }

    std::vector<TableEntry> tables() override
    {
        std::vector<TableEntry> out;
        sqlite3_stmt* stmt = nullptr;
        const char* sql = "SELECT name, type FROM sqlite_schema WHERE type IN ('table','view') ORDER BY type, name";
        if (sqlite3_prepare_v2(handle_, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                TableEntry e;
                e.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
                const bool view = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "view") == 0;
                e.type = e.name.startsWith(QLatin1String("sqlite_")) ? QStringLiteral("SYSTEM TABLE")
                    : view                                           ? QStringLiteral("VIEW")
                                                                     : QStringLiteral("TABLE");
                out.push_back(e);
            }
        }
        sqlite3_finalize(stmt);
        return out;
    }

    std::vector<ColumnEntry> columns(const QString& table) override
    {
        std::vector<ColumnEntry> out;
        sqlite3_stmt* stmt = nullptr;
        const char* sql = "SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)";
        if (sqlite3_prepare_v2(handle_, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            const QByteArray name = table.toUtf8();
            sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                ColumnEntry e;
                e.ordinal = sqlite3_column_int(stmt, 0) + 1;
                e.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
                e.info = columnFromDeclaration(e.name, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2))));
                e.info.nullable = sqlite3_column_int(stmt, 3) == 0;
                e.info.keyColumn = sqlite3_column_int(stmt, 5) > 0;
                e.hasDefault = sqlite3_column_type(stmt, 4) != SQLITE_NULL;
                if (e.hasDefault)
                    e.defaultText = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4)));
                out.push_back(e);
            }
        }
        sqlite3_finalize(stmt);
        return out;
    }

    void changeDatabase(const QString& name) override
    {
        if (name.compare(request_.database, Qt::CaseInsensitive) == 0)
            return;
        throw single(hresult::ErrorsInCommand, 911, "08004",
                     QStringLiteral("La base de datos '%1' no existe. Asegúrese de que el nombre se escribió correctamente.").arg(name));
    }

private:
    struct Ran {
        std::unique_ptr<QSqlQuery> query;
        QSet<QString> reads;
        long changed = 0;
    };

    static ProviderFailure single(long number, long native, const char* state, const QString& text)
    {
        ProviderFailure f;
        f.errors.append(makeError(number, native, state, text));
        return f;
    }

    static ProviderFailure cannotOpen(const OpenRequest& r)
    {
        return single(hresult::UnspecifiedError, 4060, "42000",
                      QStringLiteral("No se puede abrir la base de datos \"%1\" solicitada por el inicio de sesión. "
                                     "Error de inicio de sesión.")
                          .arg(r.database));
    }

    static ProviderFailure emptyDatabase(const OpenRequest& r)
    {
        return single(hresult::UnspecifiedError, 4060, "42000",
                      QStringLiteral("El archivo de la base de datos \"%1\" está vacío: no es una base de datos del sistema.")
                          .arg(r.database));
    }

    static ProviderFailure notADatabase(const OpenRequest& r)
    {
        return single(hresult::UnspecifiedError, 4060, "42000",
                      QStringLiteral("El archivo de la base de datos \"%1\" no es una base de datos SQLite.").arg(r.database));
    }

    void direct(const char* sql)
    {
        reportStatement(request_, QString::fromLatin1(sql), {});
        char* message = nullptr;
        const int rc = sqlite3_exec(handle_, sql, nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(handle_));
            sqlite3_free(message);
            throw mapSqliteError(sqlite3_extended_errcode(handle_), text, false);
        }
    }

    // Quoted dates are read in the order of the regional short date ("dd/mm/yyyy": day first),
    // the order the program writes them in.
    static DateOrder regionalOrder()
    {
        const QString format = vb::Regional().shortDateFormat.trimmed().toLower();
        if (format.startsWith(QLatin1Char('m')))
            return DateOrder::MonthDayYear;
        if (format.startsWith(QLatin1Char('y')))
            return DateOrder::YearMonthDay;
        return DateOrder::DayMonthYear;
    }

    std::shared_ptr<const SqlTranslation> translation(const QString& sql)
    {
        const DateOrder order = regionalOrder();
        auto& cache = cache_[int(order)];
        if (auto it = cache.constFind(sql); it != cache.constEnd())
            return *it;
        if (!schema_.loaded())
            schema_.load(handle_);
        auto t = std::make_shared<const SqlTranslation>(TsqlTranslator(&schema_, order).translate(sql));
        if (cache.size() > 4096)
            cache.clear();
        cache.insert(sql, t);
        return t;
    }

    void clearTranslations()
    {
        for (auto& cache : cache_)
            cache.clear();
    }

    void waitForLocks(int timeoutSeconds)
    {
        if (timeoutSeconds != busySeconds_) {
            sqlite3_busy_timeout(handle_, timeoutSeconds > 0 ? timeoutSeconds * 1000 : std::numeric_limits<int>::max());
            busySeconds_ = timeoutSeconds;
        }
    }

    // Prepares and runs one SQLite statement; throws the mapped failure.
    Ran run(const QString& sql, const QVariantList& parameters, int timeoutSeconds)
    {
        // SQLite reads a statement up to its first NUL: the rest would be cut off unseen.
        if (sql.contains(QChar(0)))
            throw single(hresult::ErrorsInCommand, 102, "42000",
                         QStringLiteral("La instrucción contiene un carácter nulo (código 0) y no se puede ejecutar."));
        Ran ran;
        QVariantList bound;
        bound.reserve(parameters.size());
        for (const QVariant& p : parameters)
            bound.append(forSqlite(p));
        reportStatement(request_, sql, bound);
        ran.query = std::make_unique<QSqlQuery>(QSqlDatabase::database(name_, false));
        ran.query->setForwardOnly(true);
        hooks_.reads.clear();
        hooks_.writes.clear();
        hooks_.schemaChange = false;
        hooks_.capturing = true;
        const bool prepared = ran.query->prepare(sql);
        hooks_.capturing = false;
        if (!prepared)
            throw failed(ran.query->lastError(), false);
        ran.reads = hooks_.reads;
        const bool schemaChange = hooks_.schemaChange;
        // Copied: settling a recordset may run its statement again, which captures anew.
        const QSet<QString> writes = hooks_.writes;
        if ((!writes.isEmpty() || schemaChange) && beforeWrite)
            beforeWrite(writes, schemaChange);
        for (const QVariant& p : bound)
            ran.query->addBindValue(p);
        hooks_.timedOut = false;
        hooks_.deadlineMs = timeoutSeconds > 0 ? monotonicMilliseconds() + qint64(timeoutSeconds) * 1000 : 0;
        // Waiting for another connection's lock counts against the same time-out.
        waitForLocks(timeoutSeconds);
        const sqlite3_int64 totalBefore = sqlite3_total_changes64(handle_);
        const bool ok = ran.query->exec();
        hooks_.deadlineMs = 0;
        if (!ok)
            throw failed(ran.query->lastError(), hooks_.timedOut);
        if (!ran.query->isSelect()) {
            // A view written through its INSTEAD OF trigger counts no row of its own: the rows the
            // trigger changed stand for them, as SQL Server reports them.
            ran.changed = ran.query->numRowsAffected();
            if (ran.changed == 0)
                ran.changed = long(sqlite3_total_changes64(handle_) - totalBefore);
        }
        if (schemaChange) {
            schema_.invalidate();
            clearTranslations();
        }
        return ran;
    }

    ProviderFailure failed(const QSqlError& error, bool timedOut)
    {
        // SQLite ends a transaction by itself after some failures.
        if (level_ > 0 && handle_ && sqlite3_get_autocommit(handle_))
            level_ = 0;
        return failureOf(error, timedOut);
    }

    std::unique_ptr<ResultCursor> makeCursor(Ran ran, const QVector<SqlType>& types)
    {
        sqlite3_stmt* stmt = statementOf(*ran.query);
        auto cursor = std::make_unique<SqliteCursor>(std::move(ran.query));
        cursor->readTables = ran.reads;
        const int n = stmt ? sqlite3_column_count(stmt) : 0;
        cursor->columns.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            const char* decl = sqlite3_column_decltype(stmt, i);
            ColumnInfo c = columnFromDeclaration(QString::fromUtf8(sqlite3_column_name(stmt, i)),
                                                 decl ? QString::fromUtf8(decl) : QString());
            const char* table = sqlite3_column_table_name(stmt, i);
            const char* origin = sqlite3_column_origin_name(stmt, i);
            if (table && origin) {
                c.baseTable = QString::fromUtf8(table);
                c.baseColumn = QString::fromUtf8(origin);
                const char* type = nullptr;
                const char* collation = nullptr;
                int notNull = 0, primaryKey = 0, autoIncrement = 0;
                if (sqlite3_table_column_metadata(handle_, nullptr, table, origin, &type, &collation, &notNull, &primaryKey,
                                                  &autoIncrement)
                    == SQLITE_OK) {
                    c.nullable = !notNull;
                    c.keyColumn = primaryKey != 0;
                    if (!schema_.loaded())
                        schema_.load(handle_);
                    c.identity = primaryKey && type && qstricmp(type, "INTEGER") == 0
                        && schema_.primaryKeyColumns(c.baseTable) == 1;
                }
            }
            // An expression has no declared type; where the translator knows it (SUM of money,
            // MAX of a date), it is read as SQL Server gives it.
            if (!decl && i < types.size()) {
                if (types[i] == SqlType::Money)
                    c = columnFromDeclaration(c.name, QStringLiteral("MONEY"));
                else if (types[i] == SqlType::Date)
                    c = columnFromDeclaration(c.name, QStringLiteral("DATETIME"));
            }
            cursor->columns.push_back(c);
        }
        return cursor;
    }

    OpenRequest request_;
    QString name_;
    sqlite3* handle_ = nullptr;
    SqliteHooks hooks_;
    SchemaTypes schema_;
    QHash<QString, std::shared_ptr<const SqlTranslation>> cache_[3];   // by date order
    int level_ = 0;
    int busySeconds_ = -1;
    int lockWaitSeconds_ = 30;
};

} // namespace

ProviderFailure sqliteFailure(int code, const QString& message)
{
    return mapSqliteError(code, message, false);
}

std::unique_ptr<Engine> makeSqliteEngine()
{
    return std::make_unique<SqliteEngine>();
}

} // namespace ado::detail
