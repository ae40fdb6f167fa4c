#include "platform/qr/CodigoQR.h"

#include "platform/sys/TempFiles.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"

#include <QByteArray>
#include <QFile>

#include <qrencode.h>

#include <memory>

namespace qr {

namespace {

const QString kFuente = QStringLiteral("PyQR");

QRecLevel nivelDe(NivelCorreccion n)
{
    switch (n) {
    case NivelCorreccion::L:
        return QR_ECLEVEL_L;
    case NivelCorreccion::Q:
        return QR_ECLEVEL_Q;
    case NivelCorreccion::H:
        return QR_ECLEVEL_H;
    case NivelCorreccion::M:
        break;
    }
    return QR_ECLEVEL_M;
}

bool soloCifras(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString sinCerosIniciales(const QString& cifras)
{
    qsizetype i = 0;
    while (i + 1 < cifras.size() && cifras[i] == u'0')
        ++i;
    return cifras.mid(i);
}

QString textoJson(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

QString numeroJson(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', 17);
    return QString::number(v.toLongLong());
}

// A whole number: a number as it is, a text of digits without its leading zeros, anything
// else as a JSON text.
QString enteroJson(const QVariant& v)
{
    if (vb::IsNumberType(v))
        return numeroJson(v);
    const QString t = vb::CStr(v).trimmed();
    return soloCifras(t) ? sinCerosIniciales(t) : textoJson(t);
}

// An amount in fixed-width digits with implied decimals, or a number as it is.
QString decimalJson(const QVariant& v, int decimales)
{
    if (vb::IsNumberType(v))
        return numeroJson(v);
    const QString t = vb::CStr(v).trimmed();
    const QString n = NumeroDeCifrasFijas(t, decimales);
    return n.isEmpty() ? textoJson(t) : n;
}

} // namespace

MatrizQR CodificarQR(const QString& texto, NivelCorreccion nivel)
{
    const QByteArray bytes = texto.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> codigo(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                          nivelDe(nivel)),
        &QRcode_free);
    if (!codigo)
        throw vb::VbError(5, QStringLiteral("No se pudo codificar el texto en un código QR."), kFuente);
    MatrizQR m;
    m.version = codigo->version;
    m.ancho = codigo->width;
    m.modulos.resize(std::size_t(m.ancho) * std::size_t(m.ancho));
    for (std::size_t i = 0; i < m.modulos.size(); ++i)
        m.modulos[i] = (codigo->data[i] & 1) != 0;
    return m;
}

QImage ImagenQR(const MatrizQR& matriz, int pixeles, int margen)
{
    pixeles = std::max(1, pixeles);
    margen = std::max(0, margen);
    const int lado = (matriz.ancho + 2 * margen) * pixeles;
    QImage img(lado, lado, QImage::Format_Grayscale8);
    img.fill(255);
    for (int y = 0; y < matriz.ancho; ++y) {
        for (int x = 0; x < matriz.ancho; ++x) {
            if (!matriz.oscuro(x, y))
                continue;
            for (int py = 0; py < pixeles; ++py) {
                uchar* fila = img.scanLine((y + margen) * pixeles + py);
                for (int px = 0; px < pixeles; ++px)
                    fila[(x + margen) * pixeles + px] = 0;
            }
        }
    }
    return img;
}

void GuardarQR(const QString& texto, const QString& ruta, NivelCorreccion nivel, int pixeles, int margen)
{
    const QImage img = ImagenQR(CodificarQR(texto, nivel), pixeles, margen);
    // Written whole into the file and only then closed, so that a reader never sees half an image.
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || !img.save(&f, "PNG") || !f.flush())
        throw vb::VbError(75, QStringLiteral("Error de acceso a la ruta o el archivo: ") + ruta, kFuente);
    f.close();
}

QString NumeroDeCifrasFijas(const QString& cifras, int decimales)
{
    QString t = cifras.trimmed();
    bool negativo = false;
    if (t.startsWith(u'-')) {
        negativo = true;
        t.remove(0, 1);
    }
    if (!soloCifras(t) || decimales < 0)
        return {};
    if (t.size() <= decimales)
        t = QString(decimales - t.size() + 1, u'0') + t;
    QString entero = sinCerosIniciales(t.left(t.size() - decimales));
    QString fraccion = t.right(decimales);
    while (fraccion.endsWith(u'0'))
        fraccion.chop(1);
    QString out = fraccion.isEmpty() ? entero : entero + u'.' + fraccion;
    if (negativo && out != QStringLiteral("0"))
        out.prepend(u'-');
    return out;
}

QString JsonQRFiscal(const DatosQRFiscal& d)
{
    QString j = QStringLiteral("{");
    auto par = [&j](const char* clave, const QString& valor) {
        if (j.size() > 1)
            j += u',';
        j += u'"' + QLatin1String(clave) + QStringLiteral("\":") + valor;
    };
    par("ver", enteroJson(d.version));
    par("fecha", textoJson(vb::CStr(d.fecha)));
    par("cuit", enteroJson(d.cuit));
    par("ptoVta", enteroJson(d.puntoVenta));
    par("tipoCmp", enteroJson(d.tipoComprobante));
    par("nroCmp", enteroJson(d.numeroComprobante));
    par("importe", decimalJson(d.importe, 2));
    par("moneda", textoJson(vb::CStr(d.moneda)));
    par("ctz", decimalJson(d.cotizacion, 6));
    par("tipoDocRec", enteroJson(d.tipoDocReceptor));
    par("nroDocRec", enteroJson(d.nroDocReceptor));
    par("tipoCodAut", textoJson(vb::CStr(d.tipoCodAutorizacion)));
    par("codAut", enteroJson(d.codAutorizacion));
    return j + u'}';
}

QString TextoQRFiscal(const DatosQRFiscal& datos)
{
    return QLatin1String(kDireccionQRFiscal) + QString::fromLatin1(JsonQRFiscal(datos).toUtf8().toBase64());
}

QString PyQR::crearArchivo()
{
    archivo_ = sys::uniqueTempFile(QStringLiteral("QR_AFIP"), QStringLiteral(".png"));
    return archivo_;
}

QString PyQR::GenerarImagen(const QVariant& version, const QVariant& fecha, const QVariant& cuit,
                            const QVariant& puntoVenta, const QVariant& tipoComprobante,
                            const QVariant& numeroComprobante, const QVariant& importe, const QVariant& moneda,
                            const QVariant& cotizacion, const QVariant& tipoDocReceptor,
                            const QVariant& nroDocReceptor, const QVariant& tipoCodAutorizacion,
                            const QVariant& codAutorizacion)
{
    return GenerarImagen(DatosQRFiscal{version, fecha, cuit, puntoVenta, tipoComprobante, numeroComprobante, importe,
                                       moneda, cotizacion, tipoDocReceptor, nroDocReceptor, tipoCodAutorizacion,
                                       codAutorizacion});
}

QString PyQR::GenerarImagen(const DatosQRFiscal& datos)
{
    if (archivo_.isEmpty())
        crearArchivo();
    GuardarQR(TextoQRFiscal(datos), archivo_);
    return archivo_;
}

} // namespace qr
