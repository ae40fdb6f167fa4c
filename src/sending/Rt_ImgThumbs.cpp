#include "sending/Rt_ImgThumbs.h"

#include "app/Utilidades.h"
#include "platform/maker/Funciones.h"
#include "platform/sys/Folders.h"
#include "platform/ui/App.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace sending {

namespace {

QString conBarras(QString ruta) { return ruta.replace(QLatin1Char('\\'), QLatin1Char('/')); }

QString carpetaPrograma() { return maker::gFunciones().CarpetaConBarra(sys::programFolder()); }

// Where the copies are written: the program folder, or the user's data folder in its place
// when the program folder takes no files.
QString carpetaEscritura() { return maker::gFunciones().CarpetaConBarra(sys::programOutputFolder()); }

bool esAbsoluta(const QString& ruta)
{
    return ruta.startsWith(QLatin1String("\\\\")) || ruta.startsWith(QLatin1Char('/'))
           || (ruta.size() > 1 && ruta[1] == QLatin1Char(':'));
}

int redondear(float valor)
{
    // To the nearest whole pixel, halves to the even one, as VB's conversion.
    return static_cast<int>(std::nearbyint(valor));
}

} // namespace

QString RutaCompleta(const QString& Ruta)
{
    if (Ruta.size() <= 2)
        return {};
    const qsizetype punto = Ruta.indexOf(QLatin1Char('.'));
    const bool absoluta = esAbsoluta(Ruta);
    if (punto > 0) {
        if (absoluta)
            return Ruta;
        return sys::readPath(Ruta);
    }
    if (absoluta)
        return maker::gFunciones().CarpetaConBarra(Ruta);
    return maker::gFunciones().CarpetaConBarra(sys::programPath(Ruta));
}

bool ExisteCarpeta(const QString& Ruta) { return QFileInfo(conBarras(Ruta)).isDir(); }

QDir CrearCarpeta(const QString& Ruta)
{
    const QString ruta = QDir::cleanPath(conBarras(Ruta));
    const QFileInfo info(ruta);
    if (info.exists())
        throw vb::VbError(58, QStringLiteral("El archivo ya existe"), QStringLiteral("Rt_ImgThumbs"));
    if (!QFileInfo(info.absolutePath()).isDir())
        vb::Raise(vb::err::PathNotFound, QStringLiteral("Rt_ImgThumbs"));
    if (!QDir().mkdir(ruta))
        vb::Raise(vb::err::PathFileAccess, QStringLiteral("Rt_ImgThumbs"));
    return QDir(ruta);
}

ui::Picture PictureDesdeBitmap(const QImage& bitmap)
{
    if (bitmap.isNull())
        return {};
    return ui::Picture(bitmap);
}

void ReducirProporcional(float& Lado, float& Otro, float Exceso)
{
    const float proporcion = Lado > 0 ? Otro * 100.0f / Lado : 0.0f;
    Lado = Lado - Exceso;
    Otro = Lado * proporcion / 100.0f;
}

void AjustarMedidas(float Ancho, float Alto, float AnchoMax, float AltoMax, float& AnchoFinal, float& AltoFinal)
{
    // Each pass brings one side to its box; a box of no size (or less) ends at nothing, never
    // in a loop.
    AnchoMax = std::max(AnchoMax, 0.0f);
    AltoMax = std::max(AltoMax, 0.0f);
    for (int vuelta = 0; vuelta < 64; ++vuelta) {
        const bool anchoExcede = Ancho > AnchoMax;
        const bool altoExcede = Alto > AltoMax;
        if (!anchoExcede && !altoExcede)
            break;
        if (anchoExcede && (!altoExcede || Ancho >= Alto))
            ReducirProporcional(Ancho, Alto, Ancho - AnchoMax);
        else
            ReducirProporcional(Alto, Ancho, Alto - AltoMax);
    }
    AnchoFinal = std::min(Ancho, AnchoMax);
    AltoFinal = std::min(Alto, AltoMax);
}

QString RutaMiniatura(const QString& Carpeta, const QString& NombreNuevo)
{
    return carpetaEscritura() + maker::gFunciones().CarpetaConBarra(conBarras(Carpeta) + QStringLiteral("thumbs5"))
           + NombreNuevo + QStringLiteral(".bmp");
}

bool GenerarMiniatura(const QString& Carpeta, const QString& Origen, const QString& NombreNuevo, int Medida,
                      QString& NombreCopia, int AnchoMax, int AltoMax)
{
    QString carpeta, nombre, nombreConExtension, extension;
    maker::gFunciones().PartesRuta(Origen, carpeta, nombre, nombreConExtension, extension);
    NombreCopia = Carpeta + NombreNuevo.trimmed();
    if (Medida != 0)
        NombreCopia += QLatin1Char('_') + vb::Str(QVariant(Medida));
    NombreCopia += QLatin1Char('.') + extension;

    const QString base = carpetaEscritura();
    const QString copia = base + conBarras(NombreCopia);
    // The separators apart, the names are compared exactly.
    const QString origen = conBarras(Origen);
    const bool hayQueCopiar = conBarras(NombreCopia) != origen && carpetaPrograma() + conBarras(NombreCopia) != origen
                              && copia != origen;

    const QString carpetaCopias = base + conBarras(Carpeta);
    const QString carpetaMiniaturas = maker::gFunciones().CarpetaConBarra(carpetaCopias + QStringLiteral("thumbs5"));
    try {
        if (!ExisteCarpeta(carpetaCopias))
            CrearCarpeta(carpetaCopias);
    } catch (const vb::VbError&) {
    }
    try {
        if (!ExisteCarpeta(carpetaMiniaturas))
            CrearCarpeta(carpetaMiniaturas);
    } catch (const vb::VbError&) {
    }

    if (hayQueCopiar && !app::CopiarArchivo(Origen, copia)) {
        ui::MsgBox(QStringLiteral("No se pudo cargar la imagen ") + Origen + QStringLiteral("\r\nen ") + NombreCopia,
                   ui::vbOKOnly, ui::App.Title());
        return false;
    }

    const QString miniatura = RutaMiniatura(Carpeta, NombreNuevo);
    const QImage imagen(copia);
    if (imagen.isNull()) {
        // No thumbnail of this copy: an older one of the same name would show another picture.
        QFile::remove(miniatura);
        return true;
    }
    float ancho = 0, alto = 0;
    AjustarMedidas(static_cast<float>(imagen.width()), static_cast<float>(imagen.height()), static_cast<float>(AnchoMax),
                   static_cast<float>(AltoMax), ancho, alto);
    const int w = std::max(1, redondear(ancho));
    const int h = std::max(1, redondear(alto));
    const QImage reducida = imagen.convertToFormat(QImage::Format_RGB32)
                                .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const ui::Picture picture = PictureDesdeBitmap(reducida);
    if (picture.isNull() || !picture.image().save(miniatura, "BMP"))
        QFile::remove(miniatura);
    return true;
}

} // namespace sending
