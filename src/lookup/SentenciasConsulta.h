#pragma once

#include "lookup/MascaraConsulta.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace lookup {

// The statements of the look-ups, built as text in SQL Server's syntax. Values that an operator
// types never enter the text: they travel as parameters bound to "?" markers.

// A column or table name as a quoted identifier: [name], with "]" doubled inside.
QString IdentificadorSql(const QString& nombre);

// A caller's condition wrapped in parentheses, " (" & where & ") ", unless it is one character
// or less (after trimming) or already begins with "(".
QString EnvolverCondicion(const QString& where);

// The row limit of built statements from the "TopConsArt" setting: the number the text begins
// with (blanks skipped), rounded to a whole number with halves to even; 0, also for a text
// without a leading number, means 1000.
int LimiteFilas(const QString& topConsArt);

// Whether a request is a finished statement: "SELECT" anywhere in it, in any case.
bool EsSentenciaTerminada(const QString& sql);

// A finished statement with the caller's condition appended: V_MA_ARTICULOS read as
// VT_MA_ARTICULOS; a condition that is not blank gets " WHERE " in front unless it has a WHERE
// of its own already, outside its literals and sub-queries (the caller's `where` is rewritten so).
QString SentenciaTerminada(const QString& sql, QString& where);

// The statement built from a definitions record.
struct SentenciaMascara {
    // The record names a single column and the caller no search column: the look-up cannot go on.
    bool faltaCampoBusqueda = false;
    QString sentencia;
};
// `campoBusqueda`, when empty, becomes the record's first column.
SentenciaMascara SentenciaDesdeMascara(const MascaraConsulta& mascara, int top, QString& campoBusqueda,
                                       const QString& where);

// The column list of a table without a definition.
struct ColumnasIncorporadas {
    // The list as it goes into the statement (names quoted), " * " when no field was kept.
    QString columnas;
    // The search and ordering column: the caller's one when no field was kept.
    QString campoBusqueda;
    // The ordering column as written into the statement.
    QString campoOrden;
};
// The fixed lists of three views, or else the table's own fields (`campos`, in field order):
// every field but the ID and time-stamp ones, from the last to the first.
ColumnasIncorporadas ElegirColumnasIncorporadas(const QString& sql, const QStringList& campos,
                                                const QString& campoBusqueda);
// Whether a table gets one of the fixed lists (then its fields are not read).
bool TieneColumnasFijas(const QString& sql);
// The statement over a table without a definition.
QString SentenciaIncorporada(const QString& sql, const ColumnasIncorporadas& columnas, int top, const QString& where);

// The window's key: the word after the FROM of the statement's outer query.
QString ClaveDeSentencia(const QString& sql);

// A narrowing of the list window's statement by the text typed into a column's search box.
struct Estrechamiento {
    QString sql;       // the new statement, with one more "?" marker
    QString sqlCuerpo; // what the next narrowing appends to
    QString sqlCola;   // the ORDER BY or GROUP BY tail that stays at the end
    QVariant valor;    // the value bound to the new marker
};
// `usaLike`: the typed words anywhere in the column, in order; otherwise the column's start,
// "*" standing for any run of characters. `campo` is the box's field name.
Estrechamiento EstrecharSentencia(const QString& sql, const QString& sqlCuerpo, const QString& campo,
                                  const QString& texto, bool usaLike);

// Whether the statement's outer query has an ORDER BY of its own.
bool TieneOrden(const QString& sql);

// The statement of the list window ordered by a date column, or unchanged when it has an
// ORDER BY already (then `ordenada` is false).
QString OrdenarSentenciaPorFecha(const QString& sql, const QString& columna, bool* ordenada = nullptr);

// The tree window's filter by description.
struct FiltroArbol {
    QString sql;      // the new statement, with one more "?" marker
    QString base;     // the statement the filter went into
    QString orden;    // the ordering clause kept at the end
    QVariant valor;   // the bound value: the typed text anywhere in the description
};
FiltroArbol FiltrarArbol(const QString& sql, const QString& texto);

// The number of "?" markers outside quoted literals, quoted names and comments.
int ContarMarcadores(const QString& sql);

} // namespace lookup
