#include "support/db/TestDatabase.h"

#include "platform/ado/EmbeddedDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    QFile f(QStringLiteral(REPORTES_SOURCE_DIR "/db/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

ado::Connection TestDatabase::open() const
{
    ado::Connection cn;
    cn.setCursorLocation(ado::adUseClient);
    cn.Open(connectionString);
    return cn;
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
