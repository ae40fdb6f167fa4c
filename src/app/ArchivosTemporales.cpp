#include "app/ArchivosTemporales.h"

#include "app/Utilidades.h"

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/report/Sinks.h"
#include "platform/sys/Environment.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/TempFiles.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFiles.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

QString ConBarra(QString carpeta)
{
    carpeta = sys::toInternalSeparators(carpeta);
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    return carpeta;
}

// A folder under `base` that only this user can enter, and that is no link.
QString CarpetaPrivada(const QString& base)
{
    const QString carpeta = QDir::cleanPath(base) + QStringLiteral("/reportes-%1").arg(::geteuid());
    const QByteArray ruta = QFile::encodeName(carpeta);
    if (::mkdir(ruta.constData(), 0700) == 0) {
        ::chmod(ruta.constData(), 0700);
        return carpeta;
    }
    struct stat st;
    if (errno == EEXIST && ::lstat(ruta.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && ((st.st_mode & 077) == 0 || ::chmod(ruta.constData(), 0700) == 0))
        return carpeta;
    return {};
}

QString Texto(const QVariant& v)
{
    return v.metaType().id() == QMetaType::QString ? v.toString() : vb::CStr(v);
}

void AvisoReporteFaltante(const QString& reporte)
{
    ui::MsgBox(QStringLiteral("No se encontró el Reporte: ") + QStringLiteral("\r\n") + reporte, ui::vbInformation,
               QStringLiteral("Aviso al Operador!!!"));
}

QString RutaReporte(const QString& reporte)
{
    const QString interna = sys::toInternalSeparators(reporte);
    if (QFileInfo(interna).isFile())
        return interna;
    const QString resuelta = sys::resolvePath(interna);
    return QFileInfo(resuelta).isFile() ? resuelta : QString();
}

} // namespace

QString CarpetaArchivosTemporales()
{
    QString tmp;
    if (!sys::environmentValue(QStringLiteral("TEMP")).isEmpty())
        tmp = vb::Trim(sys::environmentValue(QStringLiteral("TMP")));
    if (!tmp.isEmpty() && QDir::isAbsolutePath(sys::toInternalSeparators(tmp))) {
        const QString privada = CarpetaPrivada(sys::toInternalSeparators(tmp));
        if (!privada.isEmpty())
            return ConBarra(privada);
    }
    return ConBarra(maker::gSistema().CarpetaTemporal());
}

QString NombreArchivoTemporal(QString& nombre, QString& extension)
{
    if (!extension.startsWith(QLatin1Char('.')))
        extension.prepend(QLatin1Char('.'));
    const QString carpeta = CarpetaArchivosTemporales();
    try {
        return sys::createUniqueFile(carpeta, nombre, extension);
    } catch (const vb::VbError&) {
        // The path is given all the same; the print that follows reports what it cannot write.
        return carpeta + (nombre.isEmpty() ? sys::timeOfDayName() : nombre) + extension;
    }
}

QString NombreArchivoTemporal(const QString& nombre, const QString& extension)
{
    QString n = nombre, e = extension;
    return NombreArchivoTemporal(n, e);
}

void ExportarReporte(const QString& reporte, const QString& destino, long formato)
{
    const QString ruta = RutaReporte(reporte);
    if (ruta.isEmpty()) {
        AvisoReporteFaltante(reporte);
        return;
    }
    try {
        report::exportSavedReport(ruta, sys::toInternalSeparators(destino), int(formato));
    } catch (const vb::VbError&) {
    }
}

void ExportarArchivo(const QString& reporte, const QString& destino, long formato)
{
    const QString ruta = RutaReporte(reporte);
    if (ruta.isEmpty()) {
        AvisoReporteFaltante(reporte);
        return;
    }
    // Retry exports again; abort and ignore leave the file unwritten.
    vb::StepRunner exportacion([](const vb::VbError& e, int, const QString&) {
        return ui::MsgBox(QStringLiteral("Ha ocurrido el siguiente error al intentar exportar el Archivo ")
                              + QString::number(e.Number) + QLatin1Char(' ') + e.Description,
                          ui::vbQuestion + ui::vbAbortRetryIgnore, QStringLiteral("ExportarArchivo"));
    });
    exportacion.Statement([&] { report::exportSavedReport(ruta, sys::toInternalSeparators(destino), int(formato)); });
}

void GeneraEstiloCss(const QString& carpeta)
{
    static const char* const kInicio[] = {
        "/* Control de Diferencias: style sheet */",
        "/* Define colores, fuentes y atributos de estilo  */",
        "/* Background de página */",
        "body { background-color: #FFFFFF }",
        "/* Colores de los enlaces */",
        "A:active { COLOR: red; text-decoration: none}",
        "A:link { COLOR: black; text-decoration: none }",
        "A:visited { COLOR: black; text-decoration: none }",
        "A {COLOR: black; text-decoration: none }",
        "/* Colores generales */",
        ".Header { background: #EEEEEE; font-size: 17; FONT-WEIGHT: bolder; color: black;}",
        ".SubroutineHeader { COLOR: #3333cc; FONT-SIZE: 15; FONT-WEIGHT: bolder; Text-Decoration: Underline;}",
        "/* Colores de tabla */",
        ".TableTitulo{ background: #000066; font-size: 11; FONT-FAMILY: Verdana; Text-Decoration: Bold; color: #FFFFFF; }",
        ".TableCaption { background: #000066; font-size: 10; FONT-FAMILY: Verdana; color: #FFFFFF;}",
        ".TableSubcaption { background: #EEEEEE; font-size: 12; FONT-WEIGHT: bolder; color: #AA00AA;}",
        ".TableDetalles{ Border=0 CellPadding=3 CellSpacing=1;}",
        ".TableRow{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
        ".TableRow2{ background: #f0dab9; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
        ".TableRowPar{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
        ".TableRowImpar{ background: white; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
        ".TableNormal{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
    };
    static const char* const kFin[] = {
        ".TableRowAbierto{  font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
        ".TableRowColor { background: #FFFFFF; }",
        ".RowHeader { background: #EEEEFF;}",
        ".TableCABDetalle{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Bold;}",
        ".TableRowDetalle{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Italic;}",
        ".TableCabeceraCaption{ font-size: 11; FONT-FAMILY: arial; font-color: black; Text-Decoration: Bold;}",
        ".TableCabeceraValor{ font-size: 10; FONT-FAMILY: arial; font-color: black; Text-Decoration: Bold;}",
        ".TableCABpIE{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Bold;}",
        "/* Barra de navegación */",
        ".BotonEnabled {background-color:#EEEEFF; color:#0000FF;}",
        ".BotonDisabled {background-color:#CCCCFF; color:#000000;}",
    };

    // Any failure on the way (no such folder, a database error, a colour that is no number) ends
    // the sheet where it is, keeping what was written.
    try {
        vb::TextOutputFile archivo(ConBarra(carpeta) + QStringLiteral("Style_CtrlDIFF.css"), vb::TextOutputFile::Mode::Output);
        for (const char* linea : kInicio)
            archivo.PrintLine(QString::fromUtf8(linea));
        try {
            data::DB_Dll& db = data::gDB();
            ado::Recordset rs;
            db.AbrirRecordset(QStringLiteral("select * from ta_clasificaciones"), rs, nullptr, 0, 1, -1, true);
            const maker::Funciones& f = maker::gFunciones();
            while (!rs.Eof()) {
                const QString color = vb::Trim(Texto(f.ValorNoNulo(rs.Fields(QStringLiteral("Color")).Value())));
                if (!color.isEmpty())
                    archivo.PrintLine(QStringLiteral(".TableRowClasificacion")
                                      + vb::Trim(Texto(f.ValorNoNulo(rs.Fields(QStringLiteral("Codigo")).Value())))
                                      + QStringLiteral("{ background: ") + ColorAHtml(color)
                                      + QStringLiteral("; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}"));
                rs.MoveNext();
            }
            db.CierraRecordset(rs);
        } catch (const vb::VbError&) {
            archivo.Close();
            return;
        }
        for (const char* linea : kFin)
            archivo.PrintLine(QString::fromUtf8(linea));
        archivo.Close();
    } catch (const vb::VbError&) {
    }
}

} // namespace app
