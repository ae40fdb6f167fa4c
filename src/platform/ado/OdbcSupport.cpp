#include "platform/ado/OdbcSupport.h"

#include "platform/ado/ConnectionString.h"

#include <sql.h>
#include <sqlext.h>

namespace ado {

bool odbcDataSourceExists(const QString& name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return false;
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        return false;
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    bool found = false;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    for (;;) {
        SQLCHAR dsn[SQL_MAX_DSN_LENGTH + 1] = {};
        SQLCHAR description[512] = {};
        SQLSMALLINT dsnLength = 0, descriptionLength = 0;
        const SQLRETURN rc = SQLDataSources(env, direction, dsn, sizeof(dsn), &dsnLength, description,
                                            sizeof(description), &descriptionLength);
        if (!SQL_SUCCEEDED(rc))
            break;
        direction = SQL_FETCH_NEXT;
        if (QString::fromUtf8(reinterpret_cast<const char*>(dsn)).compare(wanted, Qt::CaseInsensitive) == 0) {
            found = true;
            break;
        }
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return found;
}

QString hidePassword(const QString& text, const QString& password)
{
    QString out = maskConnectionString(text);
    // Short passwords would hide ordinary words; drivers do not repeat them anyway.
    if (password.size() >= 4)
        out.replace(password, QStringLiteral("***"));
    return out;
}

QString sqlStateFromMessage(const QString& message)
{
    if (message.contains(QLatin1String("Data source name not found"), Qt::CaseInsensitive))
        return QStringLiteral("IM002");
    if (message.contains(QLatin1String("Can't open lib"), Qt::CaseInsensitive)
        || message.contains(QLatin1String("file not found"), Qt::CaseInsensitive))
        return QStringLiteral("01000");
    if (message.contains(QLatin1String("Login failed"), Qt::CaseInsensitive))
        return QStringLiteral("28000");
    return QStringLiteral("08001");
}

} // namespace ado
