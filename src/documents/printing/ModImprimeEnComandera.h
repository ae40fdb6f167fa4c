#pragma once

#include "platform/vb/Currency.h"

#include <QByteArray>
#include <QString>

namespace printing {

// Prints a restaurant order on this station's serial ticket printer named in the destination
// text ("Comandera :" and the printer's name; "Comandera :" alone takes the station's first
// printer): the whole order with prices and total, or only the kitchen items (`SoloCocina`) or
// only the bar items (`SoloBarra`) with the quantity still pending. A missing printer or a
// port that does not open is told to the operator and nothing is printed.
void ImprimeEnComandera(const QString& TC, const QString& IdComprobante, const QString& DestinoImpresion,
                        bool SoloCocina, bool SoloBarra);

// An item line of `AnchoLinea` characters: the text cut and filled to AnchoLinea - 9
// characters, "$ " and the amount ("###0.00") right-aligned in 7.
QString LineaConImporte(const QString& TextoLinea, const vb::Currency& ImporteLinea, double AnchoLinea);

// The printer's mode block: ESC "!" m, CR, ESC "a" j (m 32 double width or 0 normal; j 0 left,
// 1 centre, 2 right); and the paper cut, GS "V" 0.
QByteArray BloqueModo(int modo, int justificacion);
QByteArray CorteDePapel();

} // namespace printing
