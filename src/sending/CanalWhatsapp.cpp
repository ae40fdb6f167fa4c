#include "sending/CanalWhatsapp.h"

#include "sending/FrmEnviar.h"
#include "sending/Rt_ImgThumbs.h"
#include "sending/ServiciosWeb.h"

#include "app/Configuracion.h"
#include "app/ManejarError.h"
#include "app/Utilidades.h"
#include "platform/maker/DialogoComun.h"
#include "platform/maker/Funciones.h"
#include "platform/net/HttpsClient.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Services.h"
#include "platform/ui/Globals.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiErrors.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace sending {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kCarpetaImagenes = QStringLiteral("IMAGENES/");

QString diaDeHoy() { return sys::services().now().toString(QStringLiteral("yyyyMMdd")); }

QString carpetaImagenes()
{
    return maker::gFunciones().CarpetaConBarra(sys::programOutputFolder()) + kCarpetaImagenes;
}

QString copiaDeTrabajo(const QString& sello) { return carpetaImagenes() + QStringLiteral("TMP_") + sello + QStringLiteral(".jpg"); }

// The stamp of a new picture, with a suffix when an earlier picture holds its names (two
// pastes at the same time of day in one month share the stamp).
QString selloLibre(const QString& sello)
{
    QString libre = sello;
    for (int n = 2; QFileInfo::exists(RutaMiniatura(kCarpetaImagenes, libre)) || QFileInfo::exists(copiaDeTrabajo(libre));
         ++n)
        libre = sello + QLatin1Char('_') + QString::number(n);
    return libre;
}

// The working copy of the picture shown, loaded back and painted.
void guardarCopia(FrmEnviar& f, const QString& copia)
{
    if (f.imglogo->Picture().isNull())
        ui::raiseError(ui::err::InvalidPropertyValue);
    QDir().mkpath(QFileInfo(copia).absolutePath());
    ui::SavePicture(f.imglogo->Picture(), copia);
    f.imglogo->Picture(ui::LoadPicture(copia));
    f.Escalar_Imagen(f.imglogo->Picture(), f.PicLogo);
}

void agregarLink(FrmEnviar& f)
{
    if (!f.UltimoLink.isEmpty())
        f.txtMensajeWhatsapp->Text(f.TextoWhatsapp() + kCrLf + QStringLiteral("Link del documento : ") + f.UltimoLink);
}

void publicar(FrmEnviar& f, const QString& archivo, const QString& nombre, const QString& extension)
{
    QString origen = archivo;
    QString n = nombre;
    QString e = extension;
    bool mantener = false, contrato = false, presupuesto = false;
    f.uploadAdjuntoWeb(origen, n, e, mantener, contrato, presupuesto);
}

void publicarAdjuntos(FrmEnviar& f)
{
    QStringList archivos;
    for (const QString& a : vb::Split(f.archAdjunto, QStringLiteral(";")))
        if (!vb::Trim(a).isEmpty())
            archivos << a;
    if (archivos.size() == 1) {
        const QString& a = archivos.first();
        if (!f.TC.isEmpty())
            publicar(f, a, f.TC + f.IdComprobante, QStringLiteral("PDF"));
        else
            publicar(f, a, diaDeHoy(),
                     vb::Trim(a).contains(QLatin1String(".pdf"), Qt::CaseInsensitive) ? QStringLiteral("PDF")
                                                                                      : QStringLiteral("HTML"));
        return;
    }
    QString lista;
    for (qsizetype i = 0; i < archivos.size(); ++i) {
        f.UltimoLink.clear();
        publicar(f, archivos[i], diaDeHoy() + QLatin1Char('_') + QString::number(i), QStringLiteral("PDF"));
        if (!f.UltimoLink.contains(QLatin1String(".css"), Qt::CaseInsensitive))
            lista = f.UltimoLink + kCrLf + lista;
    }
    f.UltimoLink = kCrLf + lista + kCrLf;
}

QString quitar(QString texto, const QString& parte) { return texto.remove(parte, Qt::CaseInsensitive); }

void componerMensaje(FrmEnviar& f)
{
    QString texto;
    const QString mensaje = f.TextoCaja(QStringLiteral("mensaje"));
    if (!vb::Trim(mensaje).isEmpty())
        texto = mensaje + kCrLf;
    if (texto.contains(QLatin1String("SALDO CONSOLIDADO DE CAJA "), Qt::CaseInsensitive))
        texto.clear();
    for (const QString& parte : {QStringLiteral("<a href='"), QStringLiteral("'> '"), QStringLiteral("'>"),
                                 QStringLiteral("' </a>."), QStringLiteral("' </a>."), QStringLiteral("</a>.")})
        texto = quitar(texto, parte);
    const QString propuesta = QStringLiteral("LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI");
    for (qsizetype at = texto.indexOf(propuesta, 0, Qt::CaseInsensitive); at >= 0;
         at = texto.indexOf(propuesta, at + kCrLf.size() + propuesta.size(), Qt::CaseInsensitive))
        texto.insert(at, kCrLf);
    if (!vb::Trim(texto).isEmpty())
        texto += QLatin1Char(' ') + kCrLf;
    texto += kCrLf + vb::Trim(f.Caja(QStringLiteral("Asunto"))->Text());
    if (!f.UltimoLink.isEmpty())
        texto += kCrLf + kCrLf + QStringLiteral("Link del documento : ") + vb::Trim(f.UltimoLink);
    texto += kCrLf;
    f.txtMensajeWhatsapp->Text(texto);
}

void aviso(const QString& texto) { ui::MsgBox(texto, ui::vbInformation, QStringLiteral("Aviso")); }

} // namespace

void CambiarCanal(FrmEnviar& f, int Index)
{
    if (Index == 0) {
        f.Caption(QStringLiteral("Formulario Envio de eMail"));
        f.Height(10635);
        f.frameWhatsapp->Visible(false);
        f.Frame5[0]->Visible(true);
        f.Frame3->Visible(true);
        f.Frame4->Visible(true);
        f.cmdSend->Visible(true);
        f.cmdExit->Visible(true);
        return;
    }
    f.UltimoLink.clear();
    f.frameWhatsapp->Visible(true);
    f.Frame5[0]->Visible(false);
    f.Frame3->Visible(false);
    f.Frame4->Visible(false);
    // The e-mail side's buttons stand where the WhatsApp frame does, which does not hide them.
    f.cmdSend->Visible(false);
    f.cmdExit->Visible(false);
    f.Height(10635);
    f.Caption(QStringLiteral("Formulario Envio de Whatsapp"));
    f.frmEspera->Visible(true);
    f.frmEspera->ZOrder(0);
    sys::services().processEvents();
    if (f.archAdjunto.isEmpty())
        f.archAdjunto = f.txtAttach->Text();
    if (!vb::Trim(f.archAdjunto).isEmpty()) {
        // The same attachments keep the links of their first publication.
        if (f.archAdjunto == f.AdjuntosPublicados && !f.LinksPublicados.isEmpty()) {
            f.UltimoLink = f.LinksPublicados;
        } else {
            publicarAdjuntos(f);
            const bool fallo = f.UltimoLink.isEmpty() || f.UltimoLink.contains(TextoErrorSubida(QString()));
            f.AdjuntosPublicados = fallo ? QString() : f.archAdjunto;
            f.LinksPublicados = fallo ? QString() : f.UltimoLink;
        }
    }
    f.frmEspera->Visible(false);
    componerMensaje(f);
}

QString NumeroWhatsapp(const QString& telefono)
{
    const QString texto = vb::Trim(maker::gFunciones().LimpiarTexto(telefono));
    QString digitos;
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    if (digitos.isEmpty())
        return {};
    bool internacional = texto.startsWith(QLatin1Char('+'));
    if (!internacional && digitos.startsWith(QLatin1String("00"))) {
        internacional = true;
        digitos = digitos.mid(2);
    }
    if (!internacional && digitos.startsWith(QLatin1Char('0')))
        digitos = digitos.mid(1);
    if (digitos.startsWith(QLatin1String("54"))) {
        if (!digitos.startsWith(QLatin1String("549")))
            digitos = QStringLiteral("549") + digitos.mid(2);
    } else if (!internacional) {
        digitos = QStringLiteral("549") + digitos;
    }
    return QLatin1Char('+') + digitos;
}

QByteArray DireccionWhatsapp(const AjustesWeb& ajustes, const QString& numero, const QString& texto)
{
    QString lineas = texto;
    lineas.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return "https://" + ajustes.hostWhatsapp.toUtf8() + ajustes.rutaWhatsapp.toUtf8() + "?phone=" +
           net::PercentEncode(numero) + "&text=" + net::PercentEncode(lineas);
}

void EnviarPorWhatsapp(FrmEnviar& f)
{
    const QString telefono = f.txtParaWhatsapp->Text();
    const QString texto = f.TextoWhatsapp();
    const QString numero = NumeroWhatsapp(telefono);
    if (vb::Trim(telefono).isEmpty() || numero.isEmpty()) {
        aviso(QStringLiteral("Debe informar el número de contacto"));
        return;
    }
    // Line breaks alone are no message either.
    if (texto.trimmed().isEmpty()) {
        aviso(QStringLiteral("Debe informar el mensaje a enviar"));
        return;
    }
    const QByteArray direccion = DireccionWhatsapp(LeerAjustesWeb(), numero, texto);
    const QUrl url = QUrl::fromEncoded(direccion, QUrl::StrictMode);
    // Nothing was sent when the browser did not open: the send log keeps no row of it.
    if (!url.isValid() || url.host().isEmpty() || !sys::services().openUrl(url)) {
        ui::MsgBox(QStringLiteral("No se pudo abrir WhatsApp Web en el navegador. Puede copiar el mensaje y "
                                  "enviarlo desde WhatsApp."),
                   ui::vbExclamation, QStringLiteral("Aviso"));
        return;
    }
    bool error = false;
    QString codigo;
    f.RegistrarEnvio(error, QString(), codigo, true);
    f.pSalir = true;
}

void BuscarImagen(FrmEnviar& f)
{
    try {
        maker::DialogoComun dialogo;
        dialogo.Filtro(QStringLiteral("Archivos de Imagenes|*.Bmp;*.Wmf;*.Jpg;*.Gif;*.ico"));
        dialogo.Titulo(QStringLiteral("Buscar Archivos"));
        dialogo.AjusteNumerico(1);
        dialogo.AjusteLogico(true);
        dialogo.MostrarAbrir();
        const QString elegido = dialogo.NombreArchivo();
        if (elegido.isEmpty())
            return;
        f.Caja(QStringLiteral("RutaImagen"))->Text(vb::Trim(elegido));
        f.AsignarFoto(elegido);
        const QString sello = selloLibre(SelloFecha(app::FechaServidor(), true));
        QString copia = copiaDeTrabajo(sello);
        guardarCopia(f, copia);
        f.GeneraThumb(copia, sello);
        agregarLink(f);
        f.AsignarFoto(elegido);
    } catch (const vb::VbError&) {
        // A picture that cannot be read or kept ends the choice where it failed.
    }
}

void PegarImagen(FrmEnviar& f)
{
    f.frmEspera->Visible(true);
    f.frmEspera->ZOrder(0);
    QString sello;
    QString copia;
    vb::RunSteps(
        [&f](const vb::VbError& e, int, const QString&) {
            f.frmEspera->Visible(false);
            if (e.Number == ui::err::InvalidPropertyValue) {
                ui::MsgBox(QStringLiteral("Imagen no válida"), ui::vbCritical, QStringLiteral("Aviso"));
                return 3;
            }
            return app::ManejarError(e, 18, QStringLiteral("Click"));
        },
        {
            [&] {
                sello = selloLibre(SelloFecha(app::FechaServidor(), false));
                copia = copiaDeTrabajo(sello);
            },
            [&] {
                const ui::Picture pegada = ui::Clipboard.GetData();
                if (pegada.isNull())
                    ui::raiseError(ui::err::InvalidPropertyValue);
                f.imglogo->Picture(pegada);
            },
            [&] { guardarCopia(f, copia); },
            [&] { f.GeneraThumb(copia, sello); },
            [&] { agregarLink(f); },
            [&] { f.frmEspera->Visible(false); },
        });
}

// --- the dialog's picture procedures -----------------------------------------------------------

void FrmEnviar::AsignarFoto(const QString& Imagen)
{
    try {
        if (app::ArchivoAccesible(Imagen)) {
            imglogo->Picture(ui::LoadPicture(Imagen));
            imglogo->ToolTipText(Imagen);
            Escalar_Imagen(imglogo->Picture(), PicLogo);
        } else {
            imglogo->ToolTipText(QStringLiteral("No existe el archivo..."));
        }
        imglogo->Refresh();
    } catch (const vb::VbError& e) {
        if (!pSilencioso)
            ui::MsgBox(e.Description, ui::vbCritical, QStringLiteral("Aviso al operador!!!"));
        imglogo->Picture(ui::Picture());
    }
}

QVariant FrmEnviar::GeneraThumb(QString& Tmp, const QString& id)
{
    frmEspera->Visible(true);
    QString copia;
    if (GenerarMiniatura(kCarpetaImagenes, Tmp, id, 0, copia, 1100, 950)) {
        UltimoLink.clear();
        Tmp = RutaMiniatura(kCarpetaImagenes, id);
        if (app::ExisteArchivo(Tmp)) {
            publicar(*this, Tmp, QStringLiteral("DOCUMENTO_IMAGEN"), QStringLiteral("bmp"));
            Caja(QStringLiteral("RutaImagen"))->Text(Tmp);
            QFile::remove(copiaDeTrabajo(id));
            frmEspera->Visible(false);
            return {};
        }
    }
    frmEspera->Visible(false);
    aviso(QStringLiteral("Error al subir la imagen. Intente nuevamente."));
    return {};
}

void FrmEnviar::Escalar_Imagen(const ui::Picture& Img1, ui::PictureBox* Destino)
{
    if (!Destino || Img1.Handle() == 0)
        return;
    Destino->Cls();
    const float ancho = static_cast<float>(Destino->ScaleX(Img1.Width(), ui::vbHimetric, ui::vbTwips));
    const float alto = static_cast<float>(Destino->ScaleY(Img1.Height(), ui::vbHimetric, ui::vbTwips));
    float anchoFinal = 0, altoFinal = 0;
    AjustarMedidas(ancho, alto, static_cast<float>(Destino->ScaleWidth()), static_cast<float>(Destino->ScaleHeight()),
                   anchoFinal, altoFinal);
    Destino->PaintPicture(Img1, (Destino->ScaleWidth() - anchoFinal) / 2, (Destino->ScaleHeight() - altoFinal) / 2,
                          anchoFinal, altoFinal);
}

} // namespace sending
