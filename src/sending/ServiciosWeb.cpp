#include "sending/ServiciosWeb.h"

#include "sending/FrmEnviar.h"

#include "app/Configuracion.h"
#include "app/Utilidades.h"
#include "platform/maker/ArchivoIni.h"
#include "platform/maker/Funciones.h"
#include "platform/net/HttpsClient.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Services.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace sending {

namespace {

QString leer(const QString& seccion, const QString& clave)
{
    return vb::Trim(maker::gIni().LeerValor(ArchivoServiciosWeb(), seccion, clave, QString()));
}

int segundos(const QString& texto, int predeterminado)
{
    bool ok = false;
    const int n = texto.toInt(&ok);
    return ok && n > 0 ? n : predeterminado;
}

// A path setting as the address takes it: with its leading "/" (and the trailing one when asked).
QString ruta(QString texto, bool conBarraFinal)
{
    texto.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!texto.startsWith(QLatin1Char('/')))
        texto.prepend(QLatin1Char('/'));
    if (conBarraFinal && !texto.endsWith(QLatin1Char('/')))
        texto += QLatin1Char('/');
    return texto;
}

QString textoRespuesta(const QByteArray& cuerpo)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(cuerpo);
    if (utf8.hasError())
        texto = vb::DecodeCp1252(cuerpo);
    // A server that answers with a whole page: its start is enough to tell what happened.
    if (texto.size() > 1000)
        texto = texto.left(1000) + QStringLiteral("...");
    return texto;
}

} // namespace

QString ArchivoServiciosWeb() { return QStringLiteral("servicios_web.ini"); }

AjustesWeb LeerAjustesWeb()
{
    AjustesWeb a;
    a.hostDocumentos = leer(QStringLiteral("ServidorDocumentos"), QStringLiteral("Host"));
    a.paginaSubida = ruta(leer(QStringLiteral("ServidorDocumentos"), QStringLiteral("PaginaSubida")), false);
    a.carpetaClientes = ruta(leer(QStringLiteral("ServidorDocumentos"), QStringLiteral("CarpetaClientes")), true);
    a.clienteFTP = leer(QStringLiteral("ServidorDocumentos"), QStringLiteral("ClienteFTP"));
    a.hostPortal = leer(QStringLiteral("PortalWeb"), QStringLiteral("Host"));
    a.paginaPresupuesto = ruta(leer(QStringLiteral("PortalWeb"), QStringLiteral("PaginaPresupuesto")), false);
    a.hostWhatsapp = leer(QStringLiteral("WhatsappWeb"), QStringLiteral("Host"));
    a.rutaWhatsapp = ruta(leer(QStringLiteral("WhatsappWeb"), QStringLiteral("Ruta")), false);
    a.archivoCA = leer(QStringLiteral("Seguridad"), QStringLiteral("ArchivoCA"));
    if (!a.archivoCA.isEmpty() && QDir::isRelativePath(a.archivoCA))
        a.archivoCA = sys::programPath(a.archivoCA);
    a.segundosConexion = segundos(leer(QStringLiteral("Seguridad"), QStringLiteral("SegundosConexion")), 30);
    a.segundosSinRespuesta = segundos(leer(QStringLiteral("Seguridad"), QStringLiteral("SegundosSinRespuesta")), 120);
    return a;
}

QString CodificarParaURL(const QString& valor) { return QString::fromLatin1(net::PercentEncode(valor)); }

QString CodificarRutaURL(const QString& ruta)
{
    QStringList partes = ruta.split(QLatin1Char('/'));
    for (QString& p : partes)
        p = CodificarParaURL(p);
    return partes.join(QLatin1Char('/'));
}

QString NombreSeguro(const QString& nombre)
{
    QString limpio;
    limpio.reserve(nombre.size());
    for (QChar c : nombre) {
        if (c.category() == QChar::Other_Control)
            continue;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            limpio += QLatin1Char('_');
        else
            limpio += c;
    }
    limpio = limpio.trimmed();
    if (limpio.isEmpty())
        return QStringLiteral("_");
    // "..", "." and hidden names would climb out of the folder or vanish from it.
    if (limpio.startsWith(QLatin1Char('.')))
        limpio[0] = QLatin1Char('_');
    return limpio;
}

QString SelloFecha(const QDateTime& momento, bool conDia)
{
    return momento.toString(conDia ? QStringLiteral("yyyyMMddHHmmss") : QStringLiteral("yyyyMMHHmmss"));
}

QString TextoErrorSubida(const QString& nombrePublicado)
{
    return QStringLiteral("** Error al subir el archivo ") + nombrePublicado;
}

QString PublicarEnServidor(FrmEnviar& f, QString& archivoOriginal, QString& NombreArchivo, QString& Ext,
                           bool& MantenerNombre, bool& EsContrato, bool& EsPresupuesto)
{
    QString codigo;
    QString nombre;
    QString destino;
    AjustesWeb ajustes;
    bool subido = false;
    vb::RunIgnoringErrors({
        [&] {
            codigo = app::CfgQX(QStringLiteral("FTP_CODIGOCTA"));
            if (codigo.isEmpty())
                codigo = app::CfgQX(QStringLiteral("FTP_CODIGOCTA"));
        },
        [&] {
            if (EsContrato)
                MantenerNombre = true;
        },
        [&]() -> vb::StepResult {
            if (!vb::Trim(codigo).isEmpty())
                return vb::StepResult::Next;
            if (!f.pSilencioso)
                ui::MsgBox(QStringLiteral("Debe configurar el codigo de cliente!\r\nComuniquese con Tobrek Plus."),
                           ui::vbInformation, QStringLiteral("Aviso"));
            return vb::StepResult::Exit;
        },
        [&] {
            if (NombreArchivo.isEmpty())
                NombreArchivo = QStringLiteral("DOCUMENTO_TMP");
            Ext.remove(QLatin1Char('.'));
            if (MantenerNombre)
                nombre = NombreArchivo + QLatin1Char('.') + Ext;
            else
                nombre = NombreArchivo + QLatin1Char('_') + SelloFecha(app::FechaServidor()) + QLatin1Char('.') + Ext;
        },
        [&] {
            // A page and its style sheet keep their own names: the page links the sheet by it.
            if (!archivoOriginal.contains(QLatin1String(".html"), Qt::CaseInsensitive) &&
                !archivoOriginal.contains(QLatin1String(".css"), Qt::CaseInsensitive))
                return;
            QString carpeta, sinExtension, conExtension, extension;
            maker::gFunciones().PartesRuta(archivoOriginal, carpeta, sinExtension, conExtension, extension);
            nombre = conExtension;
            Ext = extension;
        },
        [&] { nombre = NombreSeguro(nombre); },
        [&]() -> vb::StepResult {
            ajustes = LeerAjustesWeb();
            // Only its presence is asked for: the publication goes over HTTPS.
            if (!ajustes.clienteFTP.isEmpty() && app::ArchivoAccesible(sys::programPath(ajustes.clienteFTP)))
                return vb::StepResult::Next;
            if (!f.pSilencioso)
                ui::MsgBox(QStringLiteral("No se encuentra el cliente FTP ZoROR, comuniquelo a su proveedor de sistemas."),
                           ui::vbInformation, QStringLiteral("Aviso"));
            return vb::StepResult::Exit;
        },
        [&] {
            QString carpeta;
            if (EsContrato)
                carpeta = QStringLiteral("CONTRATOS");
            else if (EsPresupuesto)
                carpeta = QStringLiteral("PRESUPUESTOS");
            else
                carpeta = sys::services().now().toString(QStringLiteral("yyyyMM"));
            destino = ajustes.carpetaClientes + NombreSeguro(codigo) + QLatin1Char('/') + carpeta + QLatin1Char('/') + nombre;
        },
        [&] { f.UltimoLink = QStringLiteral("https://") + ajustes.hostDocumentos + CodificarRutaURL(destino); },
        [&] {
            sys::services().processEvents();
            subido = f.SubirArchivoHTTPS(QStringLiteral("https://") + ajustes.hostDocumentos + ajustes.paginaSubida,
                                         archivoOriginal, destino);
            sys::services().processEvents();
        },
        [&] {
            if (!subido)
                f.UltimoLink = TextoErrorSubida(nombre);
        },
    });
    return {};
}

// --- the dialog's own procedures ----------------------------------------------------------------

bool FrmEnviar::SubirArchivoHTTPS(const QString& sURL, const QString& sRutaArchivo, const QString& sRutaDestino)
{
    const auto error = [](const QString& texto) {
        ui::MsgBox(texto, ui::vbCritical, QStringLiteral("Error"));
        return false;
    };
    if (!QFileInfo(sRutaArchivo).isFile())
        return error(QStringLiteral("Error: El archivo especificado no existe: ") + sRutaArchivo);
    try {
        QFile archivo(sRutaArchivo);
        if (!archivo.open(QIODevice::ReadOnly))
            throw vb::VbError(vb::err::PathFileAccess,
                              QStringLiteral("No se puede leer el archivo ") + sRutaArchivo + QStringLiteral(": ") +
                                  archivo.errorString(),
                              QStringLiteral("SubirArchivoHTTPS"));
        const QByteArray datos = archivo.readAll();
        if (archivo.error() != QFileDevice::NoError)
            throw vb::VbError(vb::err::PathFileAccess,
                              QStringLiteral("No se puede leer el archivo ") + sRutaArchivo + QStringLiteral(": ") +
                                  archivo.errorString(),
                              QStringLiteral("SubirArchivoHTTPS"));
        archivo.close();

        QString carpeta, sinExtension, conExtension, extension;
        maker::gFunciones().PartesRuta(sRutaArchivo, carpeta, sinExtension, conExtension, extension);
        QByteArray limite = net::RandomBoundary();
        const QByteArray cuerpo = net::MultipartFileBody(limite, "archivo", vb::EncodeCp1252(conExtension),
                                                         "application/octet-stream", datos);
        const QByteArray direccion = sURL.toUtf8() + "?ruta_destino=" + URLEncode(sRutaDestino).toLatin1();
        const net::HttpHeaders encabezados{{"Content-Type", "multipart/form-data; boundary=" + limite},
                                           {"Cache-Control", "no-cache"}};
        const AjustesWeb ajustes = LeerAjustesWeb();
        net::HttpsOptions opciones;
        opciones.caFile = ajustes.archivoCA;
        opciones.connectTimeoutMs = ajustes.segundosConexion * 1000;
        opciones.idleTimeoutMs = ajustes.segundosSinRespuesta * 1000;
        const net::HttpsResponse respuesta = net::HttpsPost(direccion, cuerpo, encabezados, opciones);
        if (!respuesta.answered())
            return error(QStringLiteral("Se produjo un error: ") + respuesta.detail);
        if (respuesta.status == 200)
            return true;
        return error(QStringLiteral("Error en la subida: ") + QString::number(respuesta.status) + QStringLiteral(" - ") +
                     textoRespuesta(respuesta.body));
    } catch (const vb::VbError& e) {
        return error(QStringLiteral("Se produjo un error: ") + e.Description);
    }
}

QString FrmEnviar::URLEncode(const QString& str)
{
    // The server reads a blank as "+"; every "%20" of the encoding stands for one.
    return QString::fromLatin1(net::PercentEncode(str, "!"))
        .replace(QLatin1String("%20"), QLatin1String("+"))
        .replace(QLatin1Char('~'), QLatin1String("%7E"));
}

} // namespace sending
