#pragma once

#include <QString>

#include <vector>

namespace app {

// One range of a report: lower and upper bound as typed, the report field in braces, the kind of
// value as an ADO type code (7 date; 5 number through tonumber; 2, 4, 6, 20 plain numbers; any
// other code text), SinTrim (0 / -1) for a text field compared bare, and the connector placed in
// front of its comparison ("AND" when blank, or "OR").
struct RangoSeleccion {
    QString Desde;
    QString Hasta;
    QString Campo;
    qint16 Tipo = 0;
    qint16 SinTrim = 0;
    QString Conector;
};

// The ranges of the print under way; each print procedure sizes and fills it.
inline std::vector<RangoSeleccion> gRangos;

// Builds the selection formula of the ranges, in order. On success `formula` receives the joined
// comparisons (possibly empty) and `error` is left alone; on the first refused range `error`
// receives the refusal text and `formula` is left alone.
// Bounds are written as formula literals: a quote inside a text bound is doubled, and a bound of a
// number kind that is not a plain number raises vb::VbError 13, so that nothing typed in a box
// can change the formula's conditions. Numbers that do not fit the kind's type raise 6 or 13 from
// the conversion, as the comparison of the two bounds does.
void ArmarFormulaSeleccion(const std::vector<RangoSeleccion>& rangos, QString& formula, QString& error);

} // namespace app
