#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace lookup {

// The saved column widths of the list window: "CONSULTASLEN.QXM" in the program folder, one
// line per look-up table, written as Write # writes two texts: "KEY","1440|2880|975|".
// It is rewritten through "CONSULTASLEN.AUX", which then takes the old file's place in one step.
inline const QString kArchivoAnchos = QStringLiteral("CONSULTASLEN.QXM");
inline const QString kArchivoAnchosAux = QStringLiteral("CONSULTASLEN.AUX");

// The file to read and the files to write, in the program folder (or the user's copy of it
// when the program folder cannot be written).
QString RutaAnchosLectura();
QString RutaAnchosEscritura();
QString RutaAnchosAuxiliar();

struct LineaAnchos {
    QString clave;
    QString anchos;
};

// Every line of the file, in order. Raises vb::VbError (53 missing, 62 a line cut short).
QList<LineaAnchos> LeerLineasAnchos(const QString& ruta);

// Applies the widths of every line whose key equals `clave` (letter case ignored), in file
// order: `aplicar(i, ancho)` for columns i = 1 .. `columnas`. A line with fewer widths than
// columns, a width that is no number or a width the list refuses (an error thrown by `aplicar`)
// ends the reading there: the columns set so far keep their widths. A missing or unreadable
// file applies nothing. Returns whether every matching line was applied whole.
bool AplicarAnchos(const QString& ruta, const QString& clave, int columnas,
                   const std::function<void(int columna, double ancho)>& aplicar);

// The widths text of a line: each width as the decimal text of its single-precision value,
// followed by "|".
QString TextoAnchos(const QList<double>& anchos);

// Rewrites the file with the line of `clave` at its end: the other keys' lines are copied in
// their order to the scratch file, the new line follows, and the scratch file replaces the
// file in one rename, so that a failure on the way leaves the old file as it was. A missing
// file counts as empty. Raises vb::VbError when the scratch file cannot be written or moved.
void GrabarLineaAnchos(const QString& rutaLectura, const QString& rutaEscritura, const QString& rutaAuxiliar,
                       const QString& clave, const QList<double>& anchos);

// The layout of the list window over its columns.
struct DisposicionAnchos {
    QList<double> cajaIzquierda; // search box i - 1 over column i
    QList<double> cajaAncho;
    double total = 0;
    double anchoLista = 0;
    double anchoBanda = 0;     // the fields strip, before it is read back
    double anchoBarra = 0;     // the scroll bar
    double maximoBarra = 0;
    double anchoVentana = 0;
};
// `izquierdas` and `anchos` are the columns' left edges and widths; `leerBanda` gives the
// strip's width as the window reads it back after it was set; `anchoPantalla` is the screen's
// width, all in twips.
DisposicionAnchos CalcularDisposicion(const QList<double>& izquierdas, const QList<double>& anchos,
                                      const std::function<double(double)>& leerBanda, double anchoPantalla);

} // namespace lookup
