#include "support/db/OdbcSources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testdb {

namespace {

bool Write(const QString& name, const QString& text)
{
    QFile f(odbcFolder() + QLatin1Char('/') + name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

} // namespace

QString sqliteOdbcDriver()
{
    for (const char* path : {"/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so",
                             "/usr/lib/aarch64-linux-gnu/odbc/libsqlite3odbc.so", "/usr/lib/odbc/libsqlite3odbc.so",
                             "/usr/local/lib/libsqlite3odbc.so"})
        if (QFileInfo::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    return {};
}

QString odbcFolder()
{
    return qEnvironmentVariable("REPORTES_HOME") + QStringLiteral("/odbc");
}

void useOdbcSources(const QString& odbcIni)
{
    QDir().mkpath(odbcFolder());
    Write(QStringLiteral("odbcinst.ini"),
          QStringLiteral("[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=%1\n").arg(sqliteOdbcDriver()));
    Write(QStringLiteral("odbc.ini"), odbcIni);
    qputenv("ODBCSYSINI", odbcFolder().toUtf8());
    qputenv("ODBCINSTINI", "odbcinst.ini");
    qputenv("ODBCINI", (odbcFolder() + QStringLiteral("/odbc.ini")).toUtf8());
}

} // namespace testdb
