#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace app {

// One column and its value, already written as an SQL literal (or the word Null).
struct CampoValor {
    QString Campo;
    QString Valor;
};

// The pairs of the statement being built; one statement at a time.
inline std::vector<CampoValor> gCamposValores;

// Adds a pair: the value through the quoting helper with the type marker ("'" text, "@" number),
// or Null for "NULL" in any case. `nuevaLista` starts the list afresh.
void AgregarCampoValor(const QString& campo, const QString& valor, const QString& tipo, bool nuevaLista);
// Builds an UPDATE (with the condition, " WHERE " put in front when it has none) or an INSERT from
// the pairs, stores it in the last slot of the statement list, adds an empty slot and leaves the
// pair list with one empty slot.
void ArmarSentenciaSQL(std::vector<CampoValor>& campos, QStringList& sentencias, const QString& tabla,
                       bool actualizar, QString& condicion);
// Appends "(columns) VALUES (values)"; with `vaciar` the pair list is left with no slot.
void ArmarCamposValores(QString& texto, std::vector<CampoValor>& campos, bool vaciar);
// Runs every non-blank statement of the list in one transaction on the shared connection. On any
// database error the batch is rolled back, an AUX_ERR row is written and the operator is shown the
// errors (not for a first error 2627 when `ignorarDuplicado`); `fallo` is then true and
// `errorNativo` holds the first native error number, which is also the result.
// The two texts and the last flag that some callers pass are not used.
long EjecutarTransaccion(const QStringList& sentencias, bool& fallo, long& errorNativo, bool ignorarDuplicado = false,
                         const QString& texto1 = {}, const QString& texto2 = {}, bool marca = false);
// Writes one AUX_ERR row (the program-name argument is not used: the running program's name is).
void RegistrarErrorSQL(const QString& lote, const QString& programa, long errorNativo, const QString& mensaje);
// "dd/mm/yy hh:mm"
QString FormatoFechaHora();

} // namespace app
