#pragma once

#include <QImage>
#include <QString>
#include <QVariant>

#include <vector>

namespace qr {

// The modules of a QR symbol: `ancho` × `ancho` dark (true) or light squares, row after row,
// without the quiet zone.
struct MatrizQR {
    int version = 0;
    int ancho = 0;
    std::vector<bool> modulos;

    bool oscuro(int x, int y) const { return modulos[std::size_t(y) * std::size_t(ancho) + std::size_t(x)]; }
};

// Error-correction level of the symbols the program draws: M (about 15 % of the symbol may be
// lost), what the tax authority's sample vouchers use and what survives a thermal printer.
enum class NivelCorreccion { L, M, Q, H };

// The symbol of the text, as UTF-8 bytes, at the smallest version that holds it. Raises
// vb::VbError 5 when the text cannot be encoded (too long for a QR symbol).
MatrizQR CodificarQR(const QString& texto, NivelCorreccion nivel = NivelCorreccion::M);

// The symbol drawn black on white, `pixeles` pixels per module, with a quiet zone of `margen`
// modules on every side (4 is the standard's minimum).
QImage ImagenQR(const MatrizQR& matriz, int pixeles = 4, int margen = 4);

// Writes the symbol of the text into a PNG file; raises vb::VbError 75 when the file cannot be
// written.
void GuardarQR(const QString& texto, const QString& ruta, NivelCorreccion nivel = NivelCorreccion::M,
               int pixeles = 4, int margen = 4);

// The thirteen values of an electronic voucher's QR, as the document builder hands them over:
//   version (1), date "yyyy-MM-dd", issuer's tax number (digits), point of sale, voucher type,
//   voucher number, amount (a run of digits with two implied decimals, a leading "-" for a
//   negative one: 000000000025050 is 250,50), currency ("PES", "DOL"), rate (1, or a run of
//   digits with six implied decimals), buyer's document type, buyer's document number (digits),
//   authorisation kind, authorisation code.
struct DatosQRFiscal {
    QVariant version;
    QVariant fecha;
    QVariant cuit;
    QVariant puntoVenta;
    QVariant tipoComprobante;
    QVariant numeroComprobante;
    QVariant importe;
    QVariant moneda;
    QVariant cotizacion;
    QVariant tipoDocReceptor;
    QVariant nroDocReceptor;
    QVariant tipoCodAutorizacion;
    QVariant codAutorizacion;
};

// The tax authority's JSON of the voucher, keys in its published order (ver, fecha, cuit,
// ptoVta, tipoCmp, nroCmp, importe, moneda, ctz, tipoDocRec, nroDocRec, tipoCodAut, codAut).
// Numbers are JSON numbers (the fixed-width amount and rate become decimal numbers); a value
// that should be a number but is not made of digits is written as a JSON text.
QString JsonQRFiscal(const DatosQRFiscal& datos);
// What the QR holds: "https://www.afip.gob.ar/fe/qr/?p=" followed by the JSON in base64.
QString TextoQRFiscal(const DatosQRFiscal& datos);
// The address the QR of a voucher points to.
inline const char* const kDireccionQRFiscal = "https://www.afip.gob.ar/fe/qr/?p=";

// A number written as a run of digits with `decimales` implied decimals, as decimal text with a
// point and no trailing zeros ("000000000025050", 2 → "250.5"); empty when the text is not such
// a run.
QString NumeroDeCifrasFijas(const QString& cifras, int decimales);

// The drawing component of the fiscal QR. crearArchivo names a new file of the private
// temporary folder; GenerarImagen draws the QR of the thirteen values into the file named
// last (a new one when none was named yet) and returns its path.
class PyQR {
public:
    QString crearArchivo();
    QString GenerarImagen(const QVariant& version, const QVariant& fecha, const QVariant& cuit,
                          const QVariant& puntoVenta, const QVariant& tipoComprobante,
                          const QVariant& numeroComprobante, const QVariant& importe, const QVariant& moneda,
                          const QVariant& cotizacion, const QVariant& tipoDocReceptor,
                          const QVariant& nroDocReceptor, const QVariant& tipoCodAutorizacion,
                          const QVariant& codAutorizacion);
    QString GenerarImagen(const DatosQRFiscal& datos);

    // The file named by crearArchivo, empty before.
    const QString& archivo() const { return archivo_; }

private:
    QString archivo_;
};

} // namespace qr
