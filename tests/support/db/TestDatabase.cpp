#include "support/db/TestDatabase.h"
#include "support/files/Files.h"

#include "platform/ado/EmbeddedDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testdb {

namespace {

// The schema is built once per run into a template that each database copies.
QString templateFile()
{
    static QString path;
    if (!path.isEmpty() && QFileInfo::exists(path))
        return path;
    const QString script = schemaScript();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(script.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    const QString home = qEnvironmentVariable("REPORTES_HOME", QDir::tempPath());
    path = home + QStringLiteral("/testdb-template-") + hash + QStringLiteral(".sqlite");
    if (!QFileInfo::exists(path))
        ado::createEmbeddedDatabase(path, script.isEmpty() ? QStringList() : QStringList{script});
    return path;
}

} // namespace

QString schemaScript()
{
    return testsupport::ReadText(QStringLiteral(REPORTES_SOURCE_DIR "/db/schema.sql"));
}

QString demoScript()
{
    return testsupport::ReadText(QStringLiteral(REPORTES_SOURCE_DIR "/db/demo.sql"));
}

ado::Connection TestDatabase::open() const
{
    ado::Connection cn;
    cn.setCursorLocation(ado::adUseClient);
    cn.Open(connectionString);
    return cn;
}

QString TestDatabase::folder() const
{
    return QFileInfo(path).absolutePath();
}

QString TestDatabase::server() const
{
    return QStringLiteral("sqlite:") + folder();
}

namespace {

// The file opened for one call, waiting a while for a program's connection that writes.
class Archivo {
public:
    explicit Archivo(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path.toStdString() << ": " << sqlite3_errmsg(db_);
        sqlite3_busy_timeout(db_, 5000);
    }
    ~Archivo() { sqlite3_close(db_); }
    Archivo(const Archivo&) = delete;
    Archivo& operator=(const Archivo&) = delete;
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

} // namespace

void TestDatabase::exec(const QString& sql) const
{
    Archivo f(path);
    char* err = nullptr;
    if (sqlite3_exec(f.handle(), sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        ADD_FAILURE() << (err ? err : "sqlite error") << " in " << sql.left(200).toStdString();
        sqlite3_free(err);
    }
}

QString TestDatabase::scalar(const QString& sql) const
{
    Archivo f(path);
    sqlite3_stmt* st = nullptr;
    QString out;
    if (sqlite3_prepare_v2(f.handle(), sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(f.handle()) << " in " << sql.left(200).toStdString();
    } else if (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        out = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
    }
    sqlite3_finalize(st);
    return out;
}

namespace {

TestDatabase prepare(const QString& name)
{
    static int counter = 0;
    TestDatabase db;
    db.name = name.isEmpty() ? QStringLiteral("prueba%1").arg(++counter) : name;
    db.path = ado::embeddedDatabasePath(db.name);
    QDir().mkpath(QFileInfo(db.path).absolutePath());
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(db.path + QLatin1String(suffix));
    db.connectionString = ado::embeddedConnectionString(db.name);
    return db;
}

} // namespace

TestDatabase makeTestDatabase(const QString& extraSql, const QString& name)
{
    TestDatabase db = prepare(name);
    // The template is in WAL mode with nothing pending: its main file is the whole database.
    if (!QFile::copy(templateFile(), db.path))
        ado::createEmbeddedDatabase(db.path, {schemaScript()});
    QFile::setPermissions(db.path, QFile::ReadOwner | QFile::WriteOwner);
    if (!extraSql.trimmed().isEmpty())
        ado::runEmbeddedScript(db.path, extraSql);
    return db;
}

TestDatabase makeBareDatabase(const QString& sql, const QString& name)
{
    TestDatabase db = prepare(name);
    ado::createEmbeddedDatabase(db.path, sql.trimmed().isEmpty() ? QStringList() : QStringList{sql});
    return db;
}

} // namespace testdb
