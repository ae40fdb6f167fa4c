#include "platform/ado/Connection.h"

#include "platform/ado/ConnectionString.h"
#include "platform/ado/Internals.h"
#include "platform/ado/OdbcSupport.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/StatementLog.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ado {

namespace {

const QString kConnectionSource = QStringLiteral("ADODB.Connection");
const QString kOdbcSource = QStringLiteral("Microsoft OLE DB Provider for ODBC Drivers");
const QString kJetSource = QStringLiteral("Microsoft JET Database Engine");

ServerDrivers& drivers()
{
    static ServerDrivers d;
    return d;
}

[[noreturn]] void failOpen(const QString& state, long native, const QString& text, const QString& source)
{
    ProviderFailure f;
    f.errors.append(providerError(hresult::UnspecifiedError, native, state, text, source));
    throw f;
}

// A database name that stays a file name inside its folder.
bool acceptableDatabaseName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)) || name.contains(QLatin1Char(':')))
        return false;
    return true;
}

detail::OpenRequest embedded(QString folder, const QString& database)
{
    detail::OpenRequest r;
    r.kind = detail::OpenRequest::Kind::Embedded;
    r.database = database.trimmed();
    r.source = QStringLiteral("SQLite");
    folder = sys::toInternalSeparators(folder.trimmed());
    if (folder.isEmpty())
        folder = sys::programFolder() + QStringLiteral("/data");
    else if (QDir::isRelativePath(folder))
        folder = sys::programFolder() + QLatin1Char('/') + folder;
    if (!acceptableDatabaseName(r.database))
        failOpen(QStringLiteral("42000"), 4060,
                 QStringLiteral("No se puede abrir la base de datos \"%1\" solicitada por el inicio de sesión. "
                                "Error de inicio de sesión.")
                     .arg(r.database),
                 r.source);
    const QString file = r.database + QStringLiteral(".sqlite");
    const QString found = sys::findInFolder(folder, file);
    r.path = found.isEmpty() ? folder + QLatin1Char('/') + file : found;
    return r;
}

QString rebuiltWithout(const ConnectionString& cs, std::initializer_list<const char*> drop)
{
    QString out;
    for (const auto& [key, value] : cs.items()) {
        bool skip = false;
        for (const char* d : drop)
            if (key.simplified().compare(QLatin1String(d), Qt::CaseInsensitive) == 0)
                skip = true;
        if (!skip)
            out += key.simplified() + QLatin1Char('=') + odbcValue(value) + QLatin1Char(';');
    }
    return out;
}

detail::OpenRequest resolve(const QString& text, const QString& providerProperty, long timeout)
{
    const ConnectionString cs(text);
    QString provider = cs.value({"Provider"});
    if (provider.isEmpty() && !cs.has({"DSN", "Driver"}))
        provider = providerProperty;
    const QString p = provider.trimmed().toUpper();
    const QString user = cs.value({"User ID", "UID", "User"});
    const QString password = cs.value({"Password", "PWD"});

    detail::OpenRequest r;
    if (p.startsWith(QLatin1String("SQLOLEDB")) || p.startsWith(QLatin1String("SQLNCLI"))
        || p.startsWith(QLatin1String("MSOLEDBSQL"))) {
        const QString server = cs.value({"Server", "Data Source", "Address", "Addr", "Network Address"}).trimmed();
        const QString database = cs.value({"Database", "Initial Catalog"});
        if (server.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
            r = embedded(server.mid(7), database);
        } else {
            const ServerDrivers d = drivers();
            QString host = server;
            QString port;
            if (const qsizetype comma = server.indexOf(QLatin1Char(',')); comma > 0) {
                host = server.left(comma).trimmed();
                port = server.mid(comma + 1).trimmed();
            }
            r.kind = detail::OpenRequest::Kind::Odbc;
            r.odbcConnect = QStringLiteral("DRIVER={%1};SERVER=%2;").arg(d.sqlServer, odbcValue(host));
            if (!port.isEmpty())
                r.odbcConnect += QStringLiteral("PORT=%1;").arg(odbcValue(port));
            r.odbcConnect += QStringLiteral("DATABASE=%1;UID=%2;PWD=%3;").arg(odbcValue(database), odbcValue(user), odbcValue(password));
            r.odbcConnect += d.sqlServerAttributes;
            r.database = database.trimmed();
            r.source = QStringLiteral("Microsoft OLE DB Provider for SQL Server");
        }
    } else if (p.startsWith(QLatin1String("ORAOLEDB")) || p.startsWith(QLatin1String("MSDAORA"))) {
        const QString source = cs.value({"Data Source"});
        r.kind = detail::OpenRequest::Kind::Odbc;
        r.odbcConnect = QStringLiteral("DRIVER={%1};DBQ=%2;UID=%3;PWD=%4;")
                            .arg(drivers().oracle, odbcValue(source), odbcValue(user), odbcValue(password));
        r.database = source.trimmed();
        r.source = QStringLiteral("OraOLEDB");
    } else if (p.startsWith(QLatin1String("MICROSOFT.JET.OLEDB")) || p.startsWith(QLatin1String("MICROSOFT.ACE.OLEDB"))) {
        const QString path = sys::toInternalSeparators(cs.value({"Data Source"}).trimmed());
        const QString file = QFileInfo::exists(path) ? path : sys::resolvePath(path);
        if (path.isEmpty() || !QFileInfo(file).isFile())
            failOpen(QStringLiteral("3024"), 0, QStringLiteral("No se pudo encontrar el archivo '%1'.").arg(path), kJetSource);
        QFile f(file);
        QByteArray head;
        if (f.open(QIODevice::ReadOnly))
            head = f.read(16);
        if (head != QByteArray("SQLite format 3\0", 16))
            failOpen(QStringLiteral("3051"), 0,
                     QStringLiteral("No se puede abrir el archivo '%1': no es una base de datos SQLite. Los archivos de "
                                    "Access no se pueden abrir en este sistema; conviértalo a SQLite.")
                         .arg(path),
                     kJetSource);
        r.kind = detail::OpenRequest::Kind::Embedded;
        r.path = file;
        r.database = QFileInfo(file).completeBaseName();
        r.source = kJetSource;
    } else if (p.isEmpty() || p.startsWith(QLatin1String("MSDASQL"))) {
        const QString dsn = cs.value({"DSN"}).trimmed();
        if (!dsn.isEmpty() && !odbcDataSourceExists(dsn)) {
            // A report's data source named like the database: the embedded database of that name.
            r = embedded(QString(), dsn);
        } else if (!dsn.isEmpty()) {
            // QODBC puts "DSN=" in front of a text without DRIVER= or SERVER=; the user and the
            // password go apart.
            r.kind = detail::OpenRequest::Kind::Odbc;
            const QString rest = rebuiltWithout(cs, {"Provider", "DSN", "UID", "User ID", "PWD", "Password"});
            if (rest.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive) || rest.contains(QLatin1String("SERVER="), Qt::CaseInsensitive))
                r.odbcConnect = QStringLiteral("DSN=%1;%2UID=%3;PWD=%4;").arg(odbcValue(dsn), rest, odbcValue(user), odbcValue(password));
            else {
                r.odbcConnect = odbcValue(dsn) + (rest.isEmpty() ? QString() : QStringLiteral(";") + rest);
                r.odbcUser = user;
                r.odbcPassword = password;
            }
            r.database = cs.value({"Database", "Initial Catalog"}).trimmed();
            if (r.database.isEmpty())
                r.database = dsn;
            r.source = kOdbcSource;
        } else if (cs.has({"Driver"})) {
            r.kind = detail::OpenRequest::Kind::Odbc;
            r.odbcConnect = rebuiltWithout(cs, {"Provider"});
            r.database = cs.value({"Database", "Initial Catalog"}).trimmed();
            if (r.database.isEmpty())
                r.database = dsn;
            r.source = kOdbcSource;
        } else {
            failOpen(QStringLiteral("IM002"), 0,
                     QStringLiteral("[unixODBC][Administrador de controladores]No se encontró el nombre del origen de "
                                    "datos y no se especificó ningún controlador predeterminado"),
                     kOdbcSource);
        }
    } else {
        raise(adErrProviderNotFound, kConnectionSource);
    }
    r.password = password;
    // The text's own time-out ("Connect Timeout=5", which a reconnection appends) wins over the
    // property, as the providers take it.
    bool ok = false;
    const long fromText = cs.value({"Connect Timeout", "Connection Timeout"}).trimmed().toLong(&ok);
    r.connectionTimeout = ok && fromText >= 0 ? fromText : timeout;
    return r;
}

} // namespace

void setServerDrivers(const ServerDrivers& d)
{
    drivers() = d;
}

ServerDrivers serverDrivers()
{
    return drivers();
}

namespace detail {

ConnectionData::~ConnectionData()
{
    if (engine)
        engine->close();
}

void ConnectionData::requireOpen(long number) const
{
    if (state != adStateOpen)
        raise(number, kConnectionSource);
}

void ConnectionData::fail(const ProviderFailure& failure)
{
    ProviderFailure shown = failure;
    for (Error& e : shown.errors)
        e.Description = hidePassword(e.Description, request.password);
    for (const Error& e : shown.errors)
        errors.Append(e);
    if (shown.errors.isEmpty())
        raise(hresult::UnspecifiedError, kConnectionSource, QStringLiteral("Error no especificado"));
    raiseProviderError(shown.errors.first());
}

void ConnectionData::open(const QString& text)
{
    if (state == adStateOpen)
        raise(adErrObjectOpen, kConnectionSource);
    errors.Clear();
    if (!text.isEmpty())
        connectionString = text;
    OpenRequest r;
    readStatementLogSetting();
    try {
        r = resolve(connectionString, provider, connectionTimeout);
        r.connectionMask = hidePassword(connectionString, r.password);
        if (openFailures > 0 || faults::takeOpenFailure()) {
            if (openFailures > 0)
                --openFailures;
            ProviderFailure f;
            f.errors.append(unreachableServerError());
            throw f;
        }
        auto e = r.kind == OpenRequest::Kind::Embedded ? makeSqliteEngine() : makeOdbcEngine();
        e->beforeWrite = [this](const QSet<QString>& writes, bool all) { settleStreams(writes, all); };
        e->open(r);
        e->setIsolationLevel(isolationLevel);
        engine = std::move(e);
    } catch (const ProviderFailure& f) {
        request = r;
        fail(f);
    }
    request = r;
    defaultDatabase = r.database;
    const QString p = ConnectionString(connectionString).value({"Provider"});
    if (!p.isEmpty())
        provider = p;
    state = adStateOpen;
}

void ConnectionData::close()
{
    requireOpen(adErrObjectClosed);
    // Client-side recordsets keep their rows; those of a server-side cursor close with it.
    for (const auto& weak : streams) {
        if (auto rs = weak.lock()) {
            if (!rs->stream)
                continue;
            const long location = rs->cursorLocation > 0 ? rs->cursorLocation : cursorLocation;
            if (location == adUseClient)
                rs->settle(true);
            else
                rs->reset();
        }
    }
    streams.clear();
    engine->close();
    engine.reset();
    transactionId = 0;
    state = adStateClosed;
}

namespace {

quint64 nextTransactionId()
{
    static quint64 last = 0;
    return ++last;
}

} // namespace

void ConnectionData::followTransaction(int levelBefore)
{
    const int level = engine ? engine->transactionLevel() : 0;
    if (levelBefore > 0 && level == 0)
        transactionId = 0;
    else if (levelBefore == 0 && level > 0)
        transactionId = nextTransactionId();
}

void ConnectionData::checkFault(bool commit)
{
    Fault fault{};
    bool pending = false;
    if (!commit && !faults.empty()) {
        fault = faults.front();
        faults.pop_front();
        pending = true;
    } else {
        pending = faults::takeStatementFault(fault, commit);
    }
    if (!pending)
        return;
    // The server ended the session, and its transaction with it; a full disk makes the engine
    // roll its transaction back.
    if (fault == Fault::LostConnection || fault == Fault::DiskFull) {
        failureEndedTransaction = engine->transactionLevel() > 0;
        engine->dropTransaction();
        transactionId = 0;
    }
    ProviderFailure f;
    f.errors = faultErrors(fault);
    fail(f);
}

ExecResult ConnectionData::execute(const QString& sql, const QVariantList& parameters, int timeoutSeconds)
{
    requireOpen(adErrInvalidConnection);
    errors.Clear();
    failureEndedTransaction = false;
    checkFault();
    const int level = engine->transactionLevel();
    try {
        ExecResult r = engine->execute(sql, parameters, timeoutSeconds);
        followTransaction(level);
        return r;
    } catch (const ProviderFailure& f) {
        failureEndedTransaction = level > 0 && engine->transactionLevel() == 0;
        followTransaction(level);
        fail(f);
    }
}

ExecResult ConnectionData::executeNative(const QString& sql, const QVariantList& parameters)
{
    requireOpen(adErrInvalidConnection);
    errors.Clear();
    failureEndedTransaction = false;
    checkFault();
    const int level = engine->transactionLevel();
    try {
        ExecResult r = engine->executeNative(sql, parameters);
        followTransaction(level);
        return r;
    } catch (const ProviderFailure& f) {
        failureEndedTransaction = level > 0 && engine->transactionLevel() == 0;
        followTransaction(level);
        fail(f);
    }
}

void ConnectionData::registerStream(const std::shared_ptr<RecordsetData>& rs)
{
    streams.erase(std::remove_if(streams.begin(), streams.end(), [](const auto& w) { return w.expired(); }), streams.end());
    streams.push_back(rs);
}

void ConnectionData::settleStreams(const QSet<QString>& writes, bool all)
{
    // Copied: settling may register nothing new, but a recordset may go away meanwhile.
    const auto current = streams;
    for (const auto& weak : current) {
        auto rs = weak.lock();
        if (!rs || !rs->stream)
            continue;
        if (all || rs->stream->readTables.intersects(writes))
            rs->settle(rs->countsRows());
    }
}

} // namespace detail

Connection::Connection() : d_(std::make_shared<detail::ConnectionData>()) {}

Connection::Connection(std::shared_ptr<detail::ConnectionData> data) : d_(std::move(data)) {}

QString Connection::ConnectionString() const { return d_->connectionString; }

void Connection::setConnectionString(const QString& text)
{
    if (d_->state == adStateOpen)
        raise(adErrObjectOpen, kConnectionSource);
    d_->connectionString = text;
}

long Connection::ConnectionTimeout() const { return d_->connectionTimeout; }

void Connection::setConnectionTimeout(long seconds)
{
    if (d_->state == adStateOpen)
        raise(adErrObjectOpen, kConnectionSource);
    if (seconds < 0)
        raise(adErrInvalidArgument, kConnectionSource);
    d_->connectionTimeout = seconds;
}

long Connection::CommandTimeout() const { return d_->commandTimeout; }

void Connection::setCommandTimeout(long seconds)
{
    if (seconds < 0)
        raise(adErrInvalidArgument, kConnectionSource);
    d_->commandTimeout = seconds;
}

long Connection::CursorLocation() const { return d_->cursorLocation; }

void Connection::setCursorLocation(long location)
{
    if (location != adUseServer && location != adUseClient && location != adUseNone)
        raise(adErrInvalidArgument, kConnectionSource);
    d_->cursorLocation = location == adUseNone ? adUseServer : location;
}

QString Connection::DefaultDatabase() const { return d_->defaultDatabase; }

void Connection::setDefaultDatabase(const QString& name)
{
    if (d_->state == adStateOpen) {
        d_->errors.Clear();
        try {
            d_->engine->changeDatabase(name.trimmed());
        } catch (const ProviderFailure& f) {
            d_->fail(f);
        }
        d_->request.database = name.trimmed();
    }
    d_->defaultDatabase = name.trimmed();
}

long Connection::IsolationLevel() const { return d_->isolationLevel; }

void Connection::setIsolationLevel(long level)
{
    d_->isolationLevel = level;
    if (d_->engine)
        d_->engine->setIsolationLevel(level);
}

QString Connection::Provider() const { return d_->provider; }

void Connection::setProvider(const QString& provider)
{
    if (d_->state == adStateOpen)
        raise(adErrObjectOpen, kConnectionSource);
    d_->provider = provider;
}

long Connection::State() const { return d_->state; }

void Connection::Open(const QString& connectionString, const QString& userId, const QString& password, long)
{
    QString text = connectionString.isEmpty() ? d_->connectionString : connectionString;
    if (!userId.isEmpty())
        text += (text.endsWith(QLatin1Char(';')) || text.isEmpty() ? QString() : QStringLiteral(";"))
            + QStringLiteral("User ID=") + userId + QLatin1Char(';');
    if (!password.isEmpty())
        text += (text.endsWith(QLatin1Char(';')) || text.isEmpty() ? QString() : QStringLiteral(";"))
            + QStringLiteral("Password=") + password + QLatin1Char(';');
    d_->open(text);
}

void Connection::Close() { d_->close(); }

Recordset Connection::Execute(const QString& commandText, long* recordsAffected, long options)
{
    return Execute(commandText, QVariantList(), recordsAffected, options);
}

Recordset Connection::Execute(const QString& commandText, const QVariantList& parameters, long* recordsAffected, long options)
{
    QString sql = commandText;
    if (options != adOptionUnspecified && ((options & 0x30F) == adCmdTable || (options & 0x30F) == adCmdTableDirect))
        sql = QStringLiteral("SELECT * FROM ") + commandText.trimmed();
    detail::ExecResult result = d_->execute(sql, parameters, int(d_->commandTimeout));
    if (recordsAffected)
        *recordsAffected = result.affected;
    Recordset rs;
    rs.data()->connection = d_;
    rs.data()->source = commandText;
    if (result.rows && (options == adOptionUnspecified || !(options & adExecuteNoRecords))) {
        rs.data()->cursorType = d_->cursorLocation == adUseClient ? adOpenStatic : adOpenForwardOnly;
        rs.data()->lockType = adLockReadOnly;
        rs.data()->attach(std::move(result), true);
        if (rs.data()->stream)
            d_->registerStream(rs.data());
    }
    return rs;
}

long Connection::BeginTrans()
{
    d_->requireOpen(adErrObjectClosed);
    d_->errors.Clear();
    const int level = d_->engine->transactionLevel();
    try {
        d_->engine->setLockWait(int(d_->commandTimeout));
        d_->engine->beginTransaction();
    } catch (const ProviderFailure& f) {
        d_->fail(f);
    }
    d_->followTransaction(level);
    return d_->engine->transactionLevel();
}

long Connection::TransactionLevel() const
{
    return d_->engine ? d_->engine->transactionLevel() : 0;
}

void Connection::CommitTrans()
{
    d_->requireOpen(adErrObjectClosed);
    d_->errors.Clear();
    d_->failureEndedTransaction = false;
    if (d_->engine->transactionLevel() == 0)
        raise(hresult::NoTransaction, kConnectionSource);
    d_->checkFault(true);
    const int level = d_->engine->transactionLevel();
    try {
        d_->engine->commitTransaction();
    } catch (const ProviderFailure& f) {
        d_->failureEndedTransaction = d_->engine->transactionLevel() == 0;
        d_->followTransaction(level);
        d_->fail(f);
    }
    d_->followTransaction(level);
}

void Connection::RollbackTrans()
{
    d_->requireOpen(adErrObjectClosed);
    d_->errors.Clear();
    if (d_->engine->transactionLevel() == 0)
        raise(hresult::NoTransaction, kConnectionSource);
    const int level = d_->engine->transactionLevel();
    try {
        d_->engine->rollbackTransaction();
    } catch (const ProviderFailure& f) {
        d_->followTransaction(level);
        d_->fail(f);
    }
    d_->followTransaction(level);
}

quint64 Connection::TransactionId() const
{
    if (d_->state != adStateOpen || !d_->engine || d_->engine->transactionLevel() == 0)
        return 0;
    return d_->transactionId;
}

bool Connection::FailureEndedTransaction() const { return d_->failureEndedTransaction; }

ado::Errors& Connection::Errors() { return d_->errors; }
const ado::Errors& Connection::Errors() const { return d_->errors; }

void Connection::InjectFault(Fault fault, int statements)
{
    for (int i = 0; i < statements; ++i)
        d_->faults.push_back(fault);
}

void Connection::InjectOpenFailures(int opens) { d_->openFailures += opens; }

void Connection::ClearFaults()
{
    d_->faults.clear();
    d_->openFailures = 0;
}

QString Connection::EmbeddedPath() const
{
    if (d_->state != adStateOpen || d_->request.kind != detail::OpenRequest::Kind::Embedded)
        return {};
    return d_->request.path;
}

} // namespace ado
