#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace lookup {

// The tree of the tree window: the root "A" ("Consulta..."), and one node per row keyed "A" &
// the row's code, with the text code & " - " & description.
inline const QString kClaveRaiz = QStringLiteral("A");
inline const QString kTextoRaiz = QStringLiteral("Consulta...");

// The families statement: family code, description and the parent code (the greatest smaller
// code whose trimmed length is shorter), in code order.
QString SentenciaFamilias();

// The key and the text of a row's node. A Null code raises vb::VbError 94.
QString ClaveNodo(const QVariant& codigo);
QString TextoNodo(const QVariant& codigo, const QVariant& descripcion);
// The code of a node: its key without the first character.
QString CodigoDeClave(const QString& clave);

// The parent of a node of the automatic tree: among the keys already in the tree, the longest
// one that equals the start of the new key ignoring letter case; the root when none does.
// `buscar` gives the tree's own spelling of a key, or an empty text when the tree has none.
QString PadreAutomatico(const QString& clave, const std::function<QString(const QString&)>& buscar);

// The parent of a family node: "A" & the parent code, the root when it is Null.
QString PadreFamilia(const QVariant& codigoPadre);

// Where a node lands, for each row in order.
struct NodoArbol {
    QString clave;
    QString texto;
    QString padre;
};
// The automatic tree of rows (code, description): parents chosen among the nodes placed before.
QList<NodoArbol> ArmarArbolAutomatico(const QList<QVariantList>& filas);
// The families tree of rows (code, description, parent code).
QList<NodoArbol> ArmarArbolFamilias(const QList<QVariantList>& filas);

// Whether the text of a node matches what is typed: its code part (before the first "-") or
// its description part (after it), trimmed, begins with the typed text, letter case ignored.
// A text without "-" has an empty code part and the whole text as description part.
bool NodoCoincide(const QString& textoNodo, const QString& buscado);

} // namespace lookup
