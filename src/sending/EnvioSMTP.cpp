#include "sending/EnvioSMTP.h"
#include "sending/FrmEnviar.h"

#include "app/Configuracion.h"
#include "app/Globals.h"
#include "app/Utilidades.h"
#include "data/DataHooks.h"
#include "platform/mail/ZuZirev.h"
#include "platform/maker/Funciones.h"
#include "platform/sys/Services.h"
#include "platform/ui/Globals.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <cmath>
#include <utility>

namespace sending {

namespace {

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

FabricaCorreo& fabrica()
{
    static FabricaCorreo f;
    return f;
}

const QString kTitulo = QStringLiteral("Aviso al operador");

// The first letter in capitals, the rest in small letters.
QString PrimeraMayuscula(const QString& texto) { return vb::UCase(texto.left(1)) + vb::LCase(texto.mid(1)); }

// The HTML body as the mail component takes it: the five accented vowels in either case become
// plain small vowels; nothing else changes.
QString SinAcentos(QString html)
{
    static const struct {
        char16_t con;
        char16_t sin;
    } vocales[] = {{u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ú', u'u'},
                   {u'Á', u'a'}, {u'É', u'e'}, {u'Í', u'i'}, {u'Ó', u'o'}, {u'Ú', u'u'}};
    for (const auto& v : vocales)
        html.replace(QChar(v.con), QChar(v.sin));
    return html;
}

} // namespace

FabricaCorreo InstalarFabricaCorreo(FabricaCorreo f) { return std::exchange(fabrica(), std::move(f)); }

std::unique_ptr<mail::ZuZirev> FrmEnviar::getPyMail()
{
    try {
        if (fabrica())
            return fabrica()();
        return std::make_unique<mail::ZuZirev>();
    } catch (const vb::VbError&) {
        return nullptr;
    }
}

bool FrmEnviar::EnviarPyMail()
{
    bool resultado = false;
    const auto aviso = [this](const QString& texto, int icono = ui::vbCritical) {
        if (!pSilencioso)
            ui::MsgBox(texto, icono, kTitulo);
    };
    try {
        // Preparation.
        const QString programa = data::NombrePrograma();
        if (!igual(programa, programasSuite().facturacionAutomatica))
            app::GrabaDfg(QStringLiteral("UM_") + vb::Trim(app::gUsuarioLogeado) + vb::Trim(programa), QString(),
                          TextoCaja(QStringLiteral("Mensaje")), false, QStringLiteral("DATOS"));
        GrabarContacto(QString(), QString(), QString());

        CuentaMail.Puerto = vb::Trim(app::Cfg(QStringLiteral("email_puerto")));
        const double valor = vb::Val(CuentaMail.Puerto.toString());
        long puerto = std::isfinite(valor) && std::fabs(valor) < 2147483648.0 ? long(std::trunc(valor)) : 0;
        const AjustesCorreo ajustes = LeerAjustesCorreo();
        bool ssl = true;
        QString servidor;
        if (igual(CuentaMail.TipoServidor, QStringLiteral("Hotmail"))) {
            if (puerto == 0)
                puerto = 25;
            servidor = ajustes.servidorHotmail;
        } else if (igual(CuentaMail.TipoServidor, QStringLiteral("Gmail"))) {
            if (puerto == 0)
                puerto = 465;
            servidor = ajustes.servidorGmail;
        } else {
            if (EsDireccionPropia(CuentaMail.Usuario, ajustes))
                puerto = 465;
            else
                ssl = vb::UCase(vb::Trim(app::Cfg(QStringLiteral("eMail_SSL")))) != QLatin1String("NO");
            servidor = CuentaMail.ServidorSmtp.toString();
        }
        // SSL on: TLS from the start on the SMTPS port, STARTTLS on any other. SSL off: STARTTLS
        // all the same, unless the settings let the account fall back to clear text.
        HostSmtp = servidor;
        PuertoSmtp = puerto;
        SslSmtp = ssl;
        if (ssl)
            SeguridadSmtp = puerto == 465 || puerto == 0 ? mail::Security::ImplicitTls : mail::Security::StartTls;
        else
            SeguridadSmtp = ajustes.permitirSinCifrado ? mail::Security::StartTlsIfOffered : mail::Security::StartTls;

        if (igual(app::Cfg(QStringLiteral("eMail_Outlook")), QStringLiteral("SI"))) {
            EnviarDesdeOutLook();
            pasosDeCierre();
            return false;
        }

        std::unique_ptr<mail::ZuZirev> correo = getPyMail();
        if (!correo) {
            aviso(QStringLiteral("No se encuentra la biblioteca ZuZirev.DLL o la misma no esta registrada correctamente, "
                                 "verifiquelo y vuelva a intentarlo"));
            return false;
        }
        correo->Seguridad = SeguridadSmtp;
        correo->ArchivoCA = ajustes.archivoCA;
        // An account set not to authenticate logs in with nothing: its password is not sent.
        const bool autenticar = app::EsVerdadero(vb::Trim(CuentaMail.Autenticacion));
        if (!correo->Conectar(servidor, autenticar ? CuentaMail.Usuario : QString(),
                              autenticar ? CuentaMail.Password : QString(), puerto)) {
            aviso(QStringLiteral("No se ha podido autenticar en el server SMTP con los parametros indicados\r\n"
                                 "Verifique los puertos habituales son: 587 465 25 verifique tambien usuario y "
                                 "contraseña\r\ny vuelva a intentarlo"));
            return false;
        }

        if (!enviarMensaje(*correo, resultado))
            return false;
        pasosDeCierre();
        return resultado;
    } catch (const vb::VbError& e) {
        if (!pSilencioso) {
            if (e.Number == kErrDatosCuenta)
                ui::MsgBox(QStringLiteral("Los datos de cuenta no son correctos. Por favor verifique la configuración de su Cuenta"),
                           ui::vbCritical, QStringLiteral("Aviso al Operador"));
            else if (e.Number == mail::ZuZirev::kErrSinConexion)
                ui::MsgBox(QStringLiteral(" No hay conexión a internet. Proceso cancelado."), ui::vbCritical,
                           QStringLiteral("Error al enviar correo"));
            else if (e.Number == mail::ZuZirev::kErrFaltanDatos)
                ui::MsgBox(QStringLiteral("Faltan Datos. Verifique su Configuracion"), ui::vbCritical,
                           QStringLiteral("Error al enviar correo"));
            else if (e.Number == mail::ZuZirev::kErrCredenciales)
                ui::MsgBox(QStringLiteral("La dirección de correo y/o la contraseña\r\nno son correctas."), ui::vbCritical,
                           QStringLiteral(" No se envió el correo "));
            else
                ui::MsgBox(e.Description, ui::vbCritical, QStringLiteral(" No se envió el correo. "));
        }
        ui::Screen.MousePointer(ui::vbDefault);
        // The dialog stays open for another try: the send button with it.
        cmdSend->Enabled(true);
        return false;
    }
}

// Steps 8 to 17: false when a message stopped the send and the dialog stays open.
bool FrmEnviar::enviarMensaje(mail::ZuZirev& correo, bool& resultado)
{
    maker::Funciones& fn = maker::gFunciones();
    try {
        cmdSend->Enabled(false);
        lstStatus->Clear();
        ui::Screen.MousePointer(ui::vbHourglass);
        const auto detener = [this](const QString& texto, int icono, ui::TextBox* foco) {
            if (!pSilencioso)
                ui::MsgBox(texto, icono, kTitulo);
            if (foco) {
                try {
                    foco->SetFocus();
                } catch (const vb::VbError&) {
                }
            }
            ui::Screen.MousePointer(ui::vbDefault);
            cmdSend->Enabled(true);
            return false;
        };

        if (!correo.Crear()) {
            if (!pSilencioso)
                ui::MsgBox(QStringLiteral("No se ha podido crear el correo con los parametros indicados, verifiquelo y "
                                          "vuelva a intentarlo"),
                           ui::vbCritical, kTitulo);
            resultado = false;
            return true;
        }

        const QString de = Caja(QStringLiteral("De"))->Text();
        const QString deConfigurado = vb::Trim(app::Cfg(QStringLiteral("email_de")));
        if (de.contains(QLatin1Char('@'))) {
            correo.Remitente(CuentaMail.Usuario);
            correo.ResponderA(de);
        } else if (!deConfigurado.isEmpty()) {
            correo.Remitente(CuentaMail.Usuario);
            correo.ResponderA(deConfigurado);
        } else {
            return detener(QStringLiteral("Por favor escriba el Email De, y vuelva a intentar"), ui::vbInformation,
                           Caja(QStringLiteral("De")));
        }
        correo.NombreRemitente(CuentaMail.NombreRemitente);

        const QString para = Caja(QStringLiteral("Para"))->Text();
        const QString refusedPara = QStringLiteral(
            "No se ha podido agregar los destinatarios el correo con los parametros indicados, verifiquelo y vuelva a "
            "intentarlo");
        if (igual(vb::Trim(para), QStringLiteral("Seleccion Multiple"))) {
            // The addresses ticked in the look-up stand behind that text.
            bool alguno = false;
            for (qsizetype i = 1; i < app::gDestinatarios.size(); ++i)
                alguno = correo.AgregarDestinatario(app::gDestinatarios[i]) || alguno;
            if (!alguno)
                return detener(refusedPara, ui::vbCritical, nullptr);
        } else if (vb::Trim(para).contains(QLatin1Char(';'))) {
            for (const QString& d : vb::Split(vb::Trim(para), QStringLiteral(";")))
                correo.AgregarDestinatario(d);
        } else if (!correo.AgregarDestinatario(para)) {
            return detener(refusedPara, ui::vbCritical, nullptr);
        }

        correo.Motivo(PrimeraMayuscula(Caja(QStringLiteral("Asunto"))->Text()));

        QString texto = TextoCaja(QStringLiteral("Mensaje"));
        QString copia = texto;
        CuerpoHtml = SinAcentos(app::TextoAHtml(copia));

        const auto cuerposLimpios = [&] {
            correo.MensajeTexto(fn.LimpiarTexto(texto));
            correo.MensajeHTML(fn.LimpiarTexto(CuerpoHtml));
        };
        if (Caja(QStringLiteral("Mensaje"))->Visible()) {
            cuerposLimpios();
        } else if (!igual(CuentaMail.TipoServidor, QStringLiteral("Otro"))) {
            correo.MensajeTexto(texto);
            correo.MensajeHTML(texto);
        } else {
            publicarAdjuntos();
            if (!vb::Trim(UltimoLink).isEmpty()) {
                const QString link = QStringLiteral("Adjunto link con la informacion: ") + UltimoLink;
                correo.MensajeHTML(link);
                correo.MensajeTexto(link);
            } else {
                cuerposLimpios();
            }
        }

        const QString adjuntos = txtAttach->Text();
        if (!vb::Trim(adjuntos).isEmpty()) {
            if (vb::Trim(adjuntos).contains(QLatin1Char(';'))) {
                for (const QString& a : vb::Split(vb::Trim(adjuntos), QStringLiteral(";")))
                    correo.Adjuntar(a);
            } else if (!correo.Adjuntar(adjuntos)) {
                if (!pSilencioso)
                    ui::MsgBox(QStringLiteral("No se ha podido Adjuntar al correo con los parametros indicados, "
                                              "verifiquelo y vuelva a intentarlo"),
                               ui::vbCritical, kTitulo);
                resultado = false;
                return true;
            }
        }

        if (correo.Enviar()) {
            resultado = true;
            EnvioExitoso();
        } else {
            EnvioFallido();
        }
        return true;
    } catch (const vb::VbError& e) {
        // An entry out of range ends the message step; the closing steps follow.
        if (e.Number == vb::err::SubscriptOutOfRange)
            return true;
        throw;
    }
}

void FrmEnviar::publicarAdjuntos()
{
    const QStringList entradas = vb::Split(vb::Trim(txtAttach->Text()), QStringLiteral(";"));
    // Without a second entry there is nothing to publish.
    if (entradas.size() < 2)
        return;
    QString carpeta, nombre, nombreConExtension, extension;
    maker::gFunciones().PartesRuta(entradas[1], carpeta, nombre, nombreConExtension, extension);
    QString segunda = entradas[1];
    QString base = nombreConExtension.section(QLatin1Char('.'), 0, 0);
    bool mantener = true, contrato = false, presupuesto = false;
    uploadAdjuntoWeb(segunda, base, extension, mantener, contrato, presupuesto);

    QString primera = entradas[0];
    QString dia = sys::services().now().date().toString(QStringLiteral("yyyyMMdd"));
    // What follows the first "." of the file's name (a folder's name may hold one too).
    const QString nombrePrimera = primera.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    const qsizetype punto = nombrePrimera.indexOf(QLatin1Char('.'));
    QString despues = punto >= 0 ? nombrePrimera.mid(punto + 1) : QString();
    bool no1 = false, no2 = false, no3 = false;
    uploadAdjuntoWeb(primera, dia, despues, no1, no2, no3);
}

void FrmEnviar::pasosDeCierre()
{
    EnvioManual = false;
    cmdSend->Enabled(true);
    pSalir = true;
    const QString de = Caja(QStringLiteral("De"))->Text();
    if (MostrarAntes && !vb::Trim(de).isEmpty() && vb::Trim(app::Cfg(QStringLiteral("email_de"))).isEmpty())
        app::GrabaDfg(QStringLiteral("email_de"), de, QString(), false, QStringLiteral("DATOS"));
    ui::Screen.MousePointer(ui::vbDefault);
    Unload();
}

} // namespace sending
