#pragma once

#include "data/StatementRewriting.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace data {

// How a key value that is a date reaches the statement: the provider's own quoted literal.
struct LiteralesFecha {
    std::function<QString(const QDateTime&)> fechaSQL; // the provider's quoted literal of a date
    LectorFecha leer;                                  // reads a date text (regional form)
};

// The type code of a key value: a number, or a text holding one; with `aceptarComilla` the
// marker "'" counts as 8. Anything else raises vb::VbError 13.
long CodigoTipoDato(const QVariant& tipo, bool aceptarComilla);

// A key value that must be a date, written as the provider's literal. Accepts the date as text
// in the regional form, also between "#" or single quotes; a quoted literal that is not a date
// in that form is kept when it is a well-formed literal. Anything else raises vb::VbError 13.
QString LiteralFechaClave(const QString& valor, const LiteralesFecha& fechas);

// A key value pasted as a number: kept as written when it is one, else vb::VbError 13.
QString NumeroClave(const QString& valor);

// The statements of the row look-ups. Texts are quoted through ComillasSQL, numbers checked or
// read as numbers, dates written as the provider's literal.
QString SentenciaDatosTabla(const QString& tabla, const QString& valorBuscado, const QString& campo,
                            long tipo, const QString& condicion, bool usaTrim,
                            const LiteralesFecha& fechas);
QString SentenciaExisteEnTabla(const QString& tabla, const QString& valorBuscado,
                               const QString& campo, long tipo, const QString& condicion,
                               const LiteralesFecha& fechas);
QString SentenciaExisteEnTablaST(const QString& tabla, const QString& valorBuscado,
                                 const QString& campo, long tipo, const QString& condicion,
                                 const LiteralesFecha& fechas);
// `condicion` is null when the caller gave none.
QString SentenciaBuscaMaximo(const QString& tabla, const QString& campo, const QString& condicion);
QString SentenciaBuscaMinimo(const QString& tabla, const QString& campo, const QString& condicion);
QString SentenciaBuscaUltimoCodigo(const QString& tabla, const QString& campo,
                                   const QString& condicion);
// The condition with which the greatest article code is sought again without codes that begin
// with "0".
QString CondicionSinArticulosCero(const QString& condicion);

} // namespace data
