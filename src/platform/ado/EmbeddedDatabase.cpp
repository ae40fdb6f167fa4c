#include "platform/ado/EmbeddedDatabase.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/ConnectionString.h"
#include "platform/ado/SqliteFunctions.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Folders.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace ado {

namespace {

void runScript(sqlite3* db, const QString& script, const QString& path)
{
    char* message = nullptr;
    if (sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        throw vb::VbError(hresult::ErrorsInCommand, QStringLiteral("%1 (%2)").arg(text, QFileInfo(path).fileName()),
                          QStringLiteral("SQLite"));
    }
}

sqlite3* openFile(const QString& path, bool create)
{
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString text = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        throw vb::VbError(hresult::UnspecifiedError, QStringLiteral("%1: %2").arg(path, text), QStringLiteral("SQLite"));
    }
    installSqlServerBehaviour(db, nullptr);
    sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    return db;
}

} // namespace

QString embeddedDatabasePath(const QString& name, const QString& folder)
{
    QString dir = sys::toInternalSeparators(folder.trimmed());
    if (dir.isEmpty())
        dir = sys::programFolder() + QStringLiteral("/data");
    const QString file = name.trimmed() + QStringLiteral(".sqlite");
    const QString found = sys::findInFolder(dir, file);
    return found.isEmpty() ? dir + QLatin1Char('/') + file : found;
}

QString embeddedConnectionString(const QString& name, const QString& folder)
{
    // A folder may hold ";" or quotes: the values are quoted as the providers read them.
    return QStringLiteral("PROVIDER=SQLOLEDB;Server=%1;Database =%2;UId=;Pwd=;")
        .arg(connectionStringValue(QStringLiteral("sqlite:") + folder), connectionStringValue(name));
}

void createEmbeddedDatabase(const QString& path, const QStringList& scripts)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
    sqlite3* db = openFile(path, true);
    try {
        runScript(db, QStringLiteral("PRAGMA journal_mode = WAL"), path);
        for (const QString& script : scripts)
            runScript(db, script, path);
        markProgramCollation(db);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

void runEmbeddedScript(const QString& path, const QString& script)
{
    if (!QFileInfo(path).isFile())
        throw vb::VbError(hresult::UnspecifiedError, QStringLiteral("No existe la base de datos %1.").arg(path),
                          QStringLiteral("SQLite"));
    sqlite3* db = openFile(path, false);
    try {
        ensureProgramCollation(db);
        runScript(db, script, path);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

} // namespace ado
