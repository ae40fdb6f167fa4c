#pragma once

#include <QString>
#include <QVariant>

namespace docdata {

// A time given in minutes as the hours column prints it: hours and minutes with at least two
// digits each, joined by the setting "SeparadorHora" (":" when it is missing or blank, or when
// `forzarDosPuntos`), the minutes rounded to a whole number with halves to even ("01:30"); with
// the setting "." decimal hours with two decimals and a point (".25", "1.50"). The hours and the
// remaining minutes go to the out-values in the first form only. An empty time counts as 0;
// a time that is not a number raises vb::VbError 13.
QString FmtHoras(const QVariant& minutos, qint32& horas, qint32& resto, bool forzarDosPuntos = false);
QString FmtHoras(const QVariant& minutos, bool forzarDosPuntos = false);

} // namespace docdata
