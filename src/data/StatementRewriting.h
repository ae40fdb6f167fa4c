#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace data {

// What the restricted-user rewriting needs to know about who is asking.
struct RestrictedContext {
    bool esAdmin = false;          // administrators read the real tables
    bool confidencialidad = false; // only then does the journal get its restricted view
    QString programa;              // the running program's file name without extension
};

// Points a user who is not an administrator at the restricted "SS_" views. A table name written
// with the prefix "@Admin_" (outside quoted literals) is exempt; the prefix is removed for
// everybody.
QString SS_TSinonimos(const QString& sql, const RestrictedContext& ctx);

// True when "@Admin_" (any case) stands outside the quoted literals of the statement.
bool ContienePrefijoAdmin(const QString& sql);
// Removes every "@Admin_" (any case) that stands outside the quoted literals.
QString QuitarPrefijoAdmin(const QString& sql);
// How many "?" markers for bound values the statement holds: one inside a quoted literal, a
// quoted name or a comment is text.
int ContarMarcadores(const QString& sql);

// The programs of the suite for which one of the restricted views does not apply.
bool ProgramaSinVistaDeposito(const QString& programa);
bool ProgramaSinVistaFamilias(const QString& programa);

// Reads a date the way the regional settings do; false when the text is not a date.
using LectorFecha = std::function<bool(const QString& text, QDateTime& out)>;
// Counts the words of a text.
using ContadorPalabras = std::function<int(const QString& text)>;

struct OracleContext {
    QString connString;              // nothing is translated unless it holds "ORACLE"
    LectorFecha leerFecha;           // defaults to the program's regional date reading
    ContadorPalabras contarPalabras; // defaults to the library's word count
    QChar separadorFecha = u'/';
};

// Translates a statement written for SQL Server into Oracle syntax by a fixed series of text
// substitutions. Raises vb::VbError 5 on a quoted literal that is never closed.
QString ORACLE_Dicc(const QString& valor, const OracleContext& ctx);

// Empties (also in the caller's variable) a statement that Oracle cannot run at all.
QString FiltrarSentenciaOracle(QString& sentencia);

// The connection calls the Oracle batch runner makes; a recording double stands in for it in tests.
class OracleBatchTarget {
public:
    virtual ~OracleBatchTarget() = default;
    virtual void beginTrans() = 0;
    virtual void commitTrans() = 0;
    virtual void rollbackTrans() = 0;
    // Runs one statement; returns the number of rows it affected.
    virtual long execute(const QString& statement) = 0;
    virtual int errorCount() = 0;
    virtual long firstErrorNumber() = 0;
    virtual void clearErrors() = 0;
};

// Splits a SQL Server batch into single statements, maps its transaction statements onto the
// connection's transaction calls and runs the rest one by one, translated. `sql` is normalised
// and consumed; the affected-row counts are added to `recordsAffected`. Errors are not trapped:
// the first failing statement stops the batch.
void EjecutarGuionOracle(QString& sql, long& recordsAffected, OracleBatchTarget& target,
                         const std::function<QString(const QString&)>& traducir);

// Normalisation step of the batch runner (SET NOCOUNT, GO, carriage returns, transactions).
QString NormalizarGuionOracle(const QString& sql);

} // namespace data
