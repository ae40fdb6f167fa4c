#include "sending/CuentaMail.h"
#include "sending/FrmEnviar.h"

#include "app/Configuracion.h"
#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/ArchivoIni.h"
#include "platform/maker/Funciones.h"
#include "platform/sys/Folders.h"
#include "platform/vb/VbStrings.h"

#include <QDir>

namespace sending {

namespace {

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
bool enBlanco(const QString& s) { return vb::Trim(s).isEmpty(); }
bool enBlanco(const QVariant& v) { return vb::Trim(v.toString()).isEmpty(); }

QString leer(const QString& seccion, const QString& clave, const QString& predeterminado = {})
{
    return vb::Trim(maker::gIni().LeerValor(ArchivoAjustesCorreo(), seccion, clave, predeterminado));
}

// A stored password: the form CodificarClave writes, or an old one in clear.
QString Clave(const QString& guardada) { return maker::gFunciones().DecodificarClave(guardada); }

} // namespace

QString ArchivoAjustesCorreo() { return QStringLiteral("correo.ini"); }

AjustesCorreo LeerAjustesCorreo()
{
    AjustesCorreo a;
    a.direccionPredeterminada = leer(QStringLiteral("CuentaPredeterminada"), QStringLiteral("Direccion"));
    a.servidorPredeterminado = leer(QStringLiteral("CuentaPredeterminada"), QStringLiteral("Servidor"));
    a.clavePredeterminada = leer(QStringLiteral("CuentaPredeterminada"), QStringLiteral("Clave"));
    a.segundaDireccion = leer(QStringLiteral("DireccionesPropias"), QStringLiteral("Segunda"));
    a.servidorGmail = leer(QStringLiteral("Servidores"), QStringLiteral("Gmail"), QStringLiteral("smtp.gmail.com"));
    a.servidorHotmail =
        leer(QStringLiteral("Servidores"), QStringLiteral("Hotmail"), QStringLiteral("smtp-mail.outlook.com"));
    a.permitirSinCifrado = igual(leer(QStringLiteral("Seguridad"), QStringLiteral("PermitirSinCifrado")), QStringLiteral("SI"));
    a.archivoCA = leer(QStringLiteral("Seguridad"), QStringLiteral("ArchivoCA"));
    if (!a.archivoCA.isEmpty() && QDir::isRelativePath(a.archivoCA))
        a.archivoCA = sys::programPath(a.archivoCA);
    a.programaClienteCorreo =
        leer(QStringLiteral("ClienteCorreo"), QStringLiteral("Programa"), QStringLiteral("vidaro_dev_azavevu.exe"));
    return a;
}

bool EsDireccionPropia(const QString& usuario, const AjustesCorreo& ajustes)
{
    const QString u = vb::Trim(usuario);
    if (u.isEmpty())
        return false;
    return (!ajustes.direccionPredeterminada.isEmpty() && igual(u, ajustes.direccionPredeterminada)) ||
           (!ajustes.segundaDireccion.isEmpty() && igual(u, ajustes.segundaDireccion));
}

void FrmEnviar::CargarCuentaMail()
{
    maker::Funciones& fn = maker::gFunciones();
    sending::CuentaMail& c = CuentaMail;
    c.TipoServidor.clear();
    c.Usuario.clear();
    c.Password.clear();
    c.NombreRemitente.clear();
    c.ServidorSmtp = QString();
    c.EmailDe.clear();

    ado::Recordset rs;
    const bool conFila = data::gDB().ExisteEnTabla(QStringLiteral("ta_usuarios"), app::gUsuarioLogeado,
                                                   QStringLiteral("nombre"), &rs, 8, QString(), true);
    if (conFila) {
        c.TipoServidor = fn.ValorNoNulo(rs.Fields(QStringLiteral("eMail_Server")).Value()).toString();
        c.Usuario = fn.ValorNoNulo(rs.Fields(QStringLiteral("email_usuario")).Value()).toString();
        c.Password = Clave(fn.ValorNoNulo(rs.Fields(QStringLiteral("email_Password")).Value()).toString());
        c.NombreRemitente = fn.ValorNoNulo(rs.Fields(QStringLiteral("Email_Nombre")).Value()).toString();
        c.ServidorSmtp = fn.ValorNoNulo(rs.Fields(QStringLiteral("email_ServerOtro")).Value());
        c.EmailDe = fn.ValorNoNulo(rs.Fields(QStringLiteral("email_de")).Value()).toString();
        if (igual(c.TipoServidor, QStringLiteral("Otro")))
            c.Puerto = QStringLiteral("25");
        else if (igual(c.TipoServidor, QStringLiteral("Gmail")))
            c.Puerto = QStringLiteral("465");
        else if (igual(c.TipoServidor, QStringLiteral("Hotmail")))
            c.Puerto = QStringLiteral("25");
    }
    data::gDB().CierraRecordset(rs);

    if (enBlanco(c.TipoServidor))
        c.TipoServidor = vb::Trim(app::Cfg(QStringLiteral("email_server")));
    if (enBlanco(c.Usuario))
        c.Usuario = vb::Trim(app::Cfg(QStringLiteral("email_usuario")));
    if (enBlanco(c.Password))
        c.Password = Clave(vb::Trim(app::Cfg(QStringLiteral("email_password"))));
    if (enBlanco(c.Autenticacion))
        c.Autenticacion = app::Cfg(QStringLiteral("email_autenticacion"));
    if (enBlanco(c.NombreRemitente))
        c.NombreRemitente = vb::Trim(app::Cfg(QStringLiteral("email_nombre")));
    if (enBlanco(c.ServidorSmtp))
        c.ServidorSmtp = vb::Trim(app::Cfg(QStringLiteral("eMail_OtroServer")));
    if (enBlanco(c.Puerto))
        c.Puerto = vb::Trim(app::Cfg(QStringLiteral("email_puerto")));

    if (enBlanco(c.Usuario)) {
        const AjustesCorreo ajustes = LeerAjustesCorreo();
        c.Usuario = ajustes.direccionPredeterminada;
        c.TipoServidor = QStringLiteral("Otro");
        c.Password = Clave(ajustes.clavePredeterminada);
        c.ServidorSmtp = ajustes.servidorPredeterminado;
        c.Puerto = QStringLiteral("465");
        c.Autenticacion = QStringLiteral("True");
        if (enBlanco(c.NombreRemitente))
            c.NombreRemitente = QStringLiteral("Envio Automatico");
    }
    if (enBlanco(c.EmailDe))
        c.EmailDe = vb::Trim(app::Cfg(QStringLiteral("eMail_De")));

    // The message area.
    fn.AjustarFormulario(this, false);
    app::gDestinatarios = QStringList{QString()};
    WebBrowser1->RegisterAsDropTarget(false);
    if (!ArchivoWeb.isEmpty() && MostrarAntes) {
        WebBrowser1->Visible(true);
        WebBrowser1->Left(10);
        WebBrowser1->Width(Width() - 260);
        WebBrowser1->Navigate(ArchivoWeb);
        WebBrowser1->TheaterMode(false);
    }
    if (ArchivoWeb.isEmpty() || EnvioManual)
        WebBrowser1->Visible(false);
    txtfields[3]->Visible(true);
    if (igual(data::NombrePrograma(), programasSuite().temporizadorTareas)) {
        WebBrowser1->Top(txtfields[3]->Top());
        WebBrowser1->Height(5460);
    } else {
        txtfields[3]->Height(WebBrowser1->Visible() ? 1260 : 5460);
    }
}

} // namespace sending
