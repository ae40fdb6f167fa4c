#pragma once

#include <QString>

namespace app {

// True when the file can be opened for reading (a folder, an empty path or a missing file is
// not). Names are found whatever their letter case.
bool ExisteArchivo(const QString& ruta);
bool ArchivoAccesible(const QString& ruta);

// Copies the source over the destination (emptied first); false when the source cannot be read
// or the copy fails on the way (the destination then keeps what was written).
bool CopiarArchivo(const QString& origen, const QString& destino);

// Opens a document or an address with the desktop's program for it. A path with blanks goes
// between double quotes unless it already holds one.
void AbrirArchivo(const QString& ruta, bool mostrar);
// The path as AbrirArchivo hands it on.
QString RutaParaAbrir(const QString& ruta);

// An amount text formatted for documents and input boxes: decimals -3 gives the text unchanged,
// -2 no decimals, -1 and 0 the regional currency digits, above 0 that many; halves to the even
// digit; grouping in thousands when asked; a width above 0 (at most 25, which the caller's
// variable then holds) right-aligns the text. Decimals below -3 raise vb::VbError 5.
QString FmtMoneda(const QString& importe, int decimales, bool agrupar, qint16& ancho);
QString FmtMoneda(const QString& importe, int decimales = -1, bool agrupar = false, int ancho = 0);

// The printed voucher number: branch with at least four digits, "-", number with at least eight,
// then the letter fitted to one character ("1", "123", "A" give "0001-00000123A").
QString FmtNroComprobante(const QString& sucursal, const QString& numero, const QString& letra);

// "<HTML><BODY>" + the text with every CR replaced by "<BR>" + "</BODY></HTML>"; the argument
// receives the replaced text too.
QString TextoAHtml(QString& texto);
// A Windows colour number (red in the lowest byte) as "#RRGGBB"; a text that is no number raises
// vb::VbError 13.
QString ColorAHtml(const QString& color);

} // namespace app
