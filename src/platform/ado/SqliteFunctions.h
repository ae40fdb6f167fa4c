#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

struct sqlite3;

namespace ado {

// SQL Server's default comparison of texts, which the embedded database uses for every text
// column (declared COLLATE NOCASE): letter case ignored, also for accented letters and Ñ; accents
// count (a < á), Ñ is a letter of its own after N; trailing blanks are ignored. UTF-8 input.
int compareSqlServerText(const char* a, int lengthA, const char* b, int lengthB);
int compareSqlServerText(const QString& a, const QString& b);

// LIKE as SQL Server matches it under that rule: % any run, _ one character, [abc], [a-f] and
// [^...] sets, an optional escape character; case ignored, accents count.
bool likeSqlServer(QStringView pattern, QStringView text, QChar escape = QChar());

// CHARINDEX(find, in[, start]) under the same rule: the 1-based position, 0 when absent.
qint64 charIndexSqlServer(QStringView find, QStringView in, qint64 start = 1);

// VB's Val: the number a text begins with (blanks skipped anywhere, "." decimal, &H and &O
// prefixes); 0 when it begins with none.
double vbVal(QStringView text);

// SQL Server's conversion of a text to a number, as it converts a text compared with a number of
// that type: `type` is "int", "numeric", "float" or "money". Blanks around the digits are ignored;
// an empty text is 0 except for numeric. A text that is no such number gives SQL Server's error
// (245 for int, 248 for an int out of range, 8114 for numeric and float, 235 for money).
struct TextNumber {
    bool ok = false;
    bool integer = false;   // ok: `whole` holds the value, else `real`
    qint64 whole = 0;
    double real = 0;
    long nativeError = 0;   // not ok: SQL Server's error number and text
    QString message;
};
TextNumber numberFromText(QStringView text, QStringView type);

// The functions installed below report SQL Server's errors as "SQLServer#<number>#<text>", since
// SQLite carries only a text out of a function; serverErrorOf reads such a text back.
struct ServerError {
    long nativeError = 0;
    QString message;
};
std::optional<ServerError> serverErrorOf(const QString& sqliteMessage);

// Per-connection state the SQLite callbacks share with the engine.
struct SqliteHooks {
    // The last row id inserted on the connection, inside triggers too (SQL Server's @@IDENTITY).
    std::int64_t lastIdentity = 0;
    bool hasIdentity = false;
    // Statement time-out: a monotonic deadline in milliseconds, 0 for none.
    std::int64_t deadlineMs = 0;
    bool timedOut = false;
    // Tables read and written by the statements prepared while `capturing` is set.
    bool capturing = false;
    QSet<QString> reads;
    QSet<QString> writes;
    bool schemaChange = false;
};

// Installs on a connection what makes it behave like the suite's server: the NOCASE collation
// above, LIKE, upper and lower for every letter, the functions the translated statements call
// (getdate, last_identity, charindex, fn_solo_fecha, val, to_number, right_text), and, with hooks
// given, the identity, time-out and table-capture callbacks. Returns false when SQLite refused one
// of them.
bool installSqlServerBehaviour(sqlite3* db, SqliteHooks* hooks);
// Removes the callbacks that point at `hooks` before it goes away.
void removeSqliteHooks(sqlite3* db);

std::int64_t monotonicMilliseconds();

// The mark a database file carries (PRAGMA application_id) once its NOCASE indexes are in the
// order of the rule above. A file made by another tool (the sqlite3 shell) has them in SQLite's
// own order; ensureProgramCollation rebuilds them once and marks the file.
constexpr int kProgramCollationMark = 0x52505431;   // "RPT1"
void markProgramCollation(sqlite3* db);
bool ensureProgramCollation(sqlite3* db);

// The covering index every balance adds the journal up through: per account, the lines of a
// date range, their side and amount, without reading the table. db/schema.sql declares it; a
// file made before it gets it when the program opens it, with the journal's statistics the
// planner needs to walk it account by account. False when the file is read only or refused.
inline constexpr const char* kBalanceIndexName = "IX_MV_ASIENTOS_SALDOS";
inline constexpr const char* kBalanceIndexColumns =
    "(CUENTA, FECHA, [DEBE-HABER], IMPORTE, ESRESUMEN, TC, ESCIERRE, UNEGOCIO)";
bool ensureReportIndexes(sqlite3* db);

// The page cache of the program's connections, in KiB (PRAGMA cache_size takes it negative):
// a report adds up the journal's covering index, which then stays in memory for the next one.
inline constexpr int kReportCacheKiB = 65536;

} // namespace ado
