#pragma once

#include "platform/vb/StepRunner.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace ado {
class Connection;
class Recordset;
}
namespace data {
class DB_Dll;
}

// What the operations of Lbc_Asiento share to reach the database and to trap their errors.
namespace rules::sentencias {

data::DB_Dll& db();
// The shared connection of db().
ado::Connection* cnn();

// Opens a statement through the data layer, which asks the operator itself about a statement
// that fails: a recordset that comes back closed means he chose not to go on, and the answer
// is false.
bool Abrir(const QString& sentencia, ado::Recordset& rs, ado::Connection* conexion, long cursor, long bloqueo);

// The error convention of the class: the operator's error dialog with the routine's name.
vb::StepErrorHandler Convencion(const QString& rutina);

// The value as a text, a Null reading as "" (a date as its regional short text).
QString TextoNoNulo(const QVariant& valor);

// A complete date literal of the database in use.
QString FechaLiteral(const QDateTime& fecha);

// The register of the summary lines outside the sub-journals: the character 255 followed by "RS".
QString MarcaResumen();

// A maximum read from the database plus one, as decimal text; "1" when there is none (Null).
// A value that is not a number raises error 13.
QString SiguienteDe(const QVariant& maximo);

} // namespace rules::sentencias
