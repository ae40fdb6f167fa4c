#include "lookup/AnchosColumnas.h"

#include "platform/maker/Funciones.h"
#include "platform/sys/Folders.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFiles.h"
#include "platform/vb/VbStrings.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace lookup {

namespace {

constexpr int kMaximoBarra = 32700;

QString lineaEscrita(const QString& clave, const QString& anchos)
{
    return u'"' + clave + QStringLiteral("\",\"") + anchos + QStringLiteral("\"\r\n");
}

} // namespace

QString RutaAnchosLectura() { return sys::readPath(kArchivoAnchos); }
QString RutaAnchosEscritura() { return sys::outputPath(kArchivoAnchos); }
QString RutaAnchosAuxiliar() { return sys::outputPath(kArchivoAnchosAux); }

QList<LineaAnchos> LeerLineasAnchos(const QString& ruta)
{
    QList<LineaAnchos> lineas;
    vb::TextInputFile archivo(ruta);
    while (!archivo.Eof()) {
        LineaAnchos l;
        l.clave = archivo.InputString();
        l.anchos = archivo.InputString();
        lineas << l;
    }
    return lineas;
}

bool AplicarAnchos(const QString& ruta, const QString& clave, int columnas,
                   const std::function<void(int, double)>& aplicar)
{
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile())
        return false;
    try {
        const QList<LineaAnchos> lineas = LeerLineasAnchos(ruta);
        for (const LineaAnchos& l : lineas) {
            if (l.clave.compare(clave, Qt::CaseInsensitive) != 0)
                continue;
            QString resto = l.anchos;
            for (int i = 1; i <= columnas; ++i) {
                const qsizetype barra = resto.indexOf(u'|');
                if (barra < 0)
                    return false;
                const QString texto = vb::Trim(resto.left(barra));
                if (texto.isEmpty() || !vb::IsNumeric(texto))
                    return false;
                aplicar(i, maker::gFunciones().TextoAMoneda(texto).toDouble());
                resto = resto.mid(barra + 1);
            }
        }
    } catch (const vb::VbError&) {
        return false;
    }
    return true;
}

QString TextoAnchos(const QList<double>& anchos)
{
    QString texto;
    for (double a : anchos)
        texto += vb::CStr(QVariant::fromValue(static_cast<float>(a))) + u'|';
    return texto;
}

void GrabarLineaAnchos(const QString& rutaLectura, const QString& rutaEscritura, const QString& rutaAuxiliar,
                       const QString& clave, const QList<double>& anchos)
{
    QList<LineaAnchos> anteriores;
    if (!rutaLectura.isEmpty() && QFileInfo(rutaLectura).isFile())
        anteriores = LeerLineasAnchos(rutaLectura);

    QString contenido;
    for (const LineaAnchos& l : anteriores) {
        if (l.clave.compare(clave, Qt::CaseInsensitive) != 0)
            contenido += lineaEscrita(l.clave, l.anchos);
    }
    contenido += lineaEscrita(clave, TextoAnchos(anchos));

    const QString origen = QStringLiteral("GrabarAnchos");
    if (!QFileInfo(rutaAuxiliar).absoluteDir().exists())
        vb::Raise(vb::err::PathNotFound, origen);
    QFile aux(rutaAuxiliar);
    if (!aux.open(QIODevice::WriteOnly | QIODevice::Truncate))
        vb::Raise(vb::err::PathFileAccess, origen);
    const QByteArray bytes = vb::EncodeCp1252(contenido);
    const bool escrito = aux.write(bytes) == bytes.size() && aux.flush() && ::fsync(aux.handle()) == 0;
    aux.close();
    if (!escrito) {
        QFile::remove(rutaAuxiliar);
        vb::Raise(vb::err::DeviceIO, origen);
    }
    // The rename puts the new file in the old one's place at once: a reader sees one or the other.
    if (std::rename(QFile::encodeName(rutaAuxiliar).constData(), QFile::encodeName(rutaEscritura).constData()) != 0) {
        QFile::remove(rutaAuxiliar);
        vb::Raise(vb::err::PathFileAccess, origen);
    }
}

DisposicionAnchos CalcularDisposicion(const QList<double>& izquierdas, const QList<double>& anchos,
                                      const std::function<double(double)>& leerBanda, double anchoPantalla)
{
    DisposicionAnchos d;
    const qsizetype n = std::min(izquierdas.size(), anchos.size());
    for (qsizetype i = 0; i < n; ++i) {
        d.cajaIzquierda << izquierdas[i];
        d.cajaAncho << anchos[i] - 50;
        d.total += anchos[i];
    }
    d.anchoLista = d.total + 360;
    d.anchoBanda = vb::Round(d.total) + 360;
    d.anchoBarra = d.total;
    const double banda = leerBanda ? leerBanda(d.anchoBanda) : d.anchoBanda;
    d.maximoBarra = banda > kMaximoBarra ? kMaximoBarra : vb::Round((banda + 480) * 0.6);
    d.anchoVentana = d.anchoLista + 360 < anchoPantalla ? d.anchoLista + 280 : anchoPantalla - 480;
    return d;
}

} // namespace lookup
