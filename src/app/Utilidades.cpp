#include "app/Utilidades.h"

#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/sys/FileLookup.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"

#include <QFile>
#include <QFileInfo>

namespace app {

namespace {

QString RutaReal(const QString& ruta)
{
    if (ruta.trimmed().isEmpty())
        return {};
    const QString interna = sys::toInternalSeparators(ruta);
    if (QFileInfo::exists(interna))
        return interna;
    return sys::resolvePath(interna);
}

bool PuedeLeerse(const QString& ruta)
{
    const QString real = RutaReal(ruta);
    if (real.isEmpty() || QFileInfo(real).isDir())
        return false;
    QFile f(real);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    f.close();
    return true;
}

} // namespace

bool ExisteArchivo(const QString& ruta)
{
    return PuedeLeerse(ruta);
}

bool ArchivoAccesible(const QString& ruta)
{
    try {
        return PuedeLeerse(ruta);
    } catch (...) {
        return false;
    }
}

bool CopiarArchivo(const QString& origen, const QString& destino)
{
    if (!ExisteArchivo(origen))
        return false;
    QFile in(RutaReal(origen));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(sys::toInternalSeparators(destino));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Blocks of 16 KB; any size is copied whole.
    constexpr qint64 kBloque = 16384;
    while (true) {
        const QByteArray bloque = in.read(kBloque);
        if (bloque.isEmpty()) {
            if (in.error() != QFileDevice::NoError || !in.atEnd())
                return false;
            break;
        }
        if (out.write(bloque) != bloque.size())
            return false;
    }
    out.close();
    return out.error() == QFileDevice::NoError;
}

QString RutaParaAbrir(const QString& ruta)
{
    if (ruta.contains(QLatin1Char(' ')) && !ruta.contains(QLatin1Char('"')))
        return QLatin1Char('"') + ruta + QLatin1Char('"');
    return ruta;
}

void AbrirArchivo(const QString& ruta, bool mostrar)
{
    maker::gSistema().EjecutarArchivo(0, QString(), RutaParaAbrir(ruta), QString(), QString(), mostrar ? 6 : 0);
}

QString FmtMoneda(const QString& importe, int decimales, bool agrupar, qint16& ancho)
{
    if (decimales == -3)
        return importe;
    if (decimales < -3)
        vb::Raise(vb::err::InvalidProcedureCall);
    int cifras = decimales;
    if (decimales == -2)
        cifras = 0;
    else if (decimales == -1 || decimales == 0)
        cifras = vb::Regional().currencyDigits;
    if (cifras < 0)
        cifras = 0;

    vb::Currency monto = maker::gFunciones().TextoAMoneda(importe);
    if (cifras <= 4)
        monto = monto.rounded(cifras);
    const QString mascara = (agrupar ? QStringLiteral("###,###,###,###0.") : QStringLiteral("############0."))
        + QString(cifras, QLatin1Char('0'));
    QString texto = vb::Format(monto, mascara);
    if (cifras == 0 && (texto.endsWith(QLatin1Char('.')) || texto.endsWith(QLatin1Char(','))))
        texto.chop(1);
    if (ancho > 0) {
        if (ancho > 25)
            ancho = 25;
        texto = maker::gFunciones().AlinearDerecha(texto, ancho);
    }
    return texto;
}

QString FmtMoneda(const QString& importe, int decimales, bool agrupar, int ancho)
{
    qint16 a = qint16(qBound(-32768, ancho, 32767));
    return FmtMoneda(importe, decimales, agrupar, a);
}

QString FmtNroComprobante(const QString& sucursal, const QString& numero, const QString& letra)
{
    return vb::Format(QVariant(vb::Val(sucursal)), QStringLiteral("0000")) + QLatin1Char('-')
        + vb::Format(QVariant(vb::Val(numero)), QStringLiteral("00000000"))
        + maker::gFunciones().AlinearDerecha(letra, 1);
}

QString TextoAHtml(QString& texto)
{
    texto.replace(QChar(13), QLatin1String("<BR>"));
    return QStringLiteral("<HTML><BODY>") + texto + QStringLiteral("</BODY></HTML>");
}

QString ColorAHtml(const QString& color)
{
    const qint32 valor = vb::CLng(QVariant(vb::Trim(color)));
    const QString hex = vb::Right(QStringLiteral("000000") + vb::Hex(QVariant(valor)), 6);
    return QLatin1Char('#') + hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

} // namespace app
