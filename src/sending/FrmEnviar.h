#pragma once

#include "sending/CuentaMail.h"
#include "sending/WebBrowserControl.h"

#include "app/Dll_Texto.h"
#include "platform/mail/SmtpClient.h"
#include "platform/maker/DialogoComun.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/PictureControls.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace controls {
class UtilNet;
}
namespace mail {
class ZuZirev;
}

namespace sending {

class FrmEnviar;
class ProcesoEnvio;

// The operations of the send dialog that the WhatsApp channel, the document server and the
// picture viewer bring; their modules install them at start-up. Until one is installed its
// operation does nothing (an upload leaves UltimoLink as it was).
struct ExtensionesEnvio {
    std::function<void(FrmEnviar& f, int Index)> optMetodoEnvio_Click;
    std::function<void(FrmEnviar& f)> cmdEnviarWhatsapp_Click;
    std::function<void(FrmEnviar& f)> CmdBuscar_Click;
    std::function<void(FrmEnviar& f)> cmdPegar_Click;
    std::function<QString(FrmEnviar& f, QString& archivoOriginal, QString& NombreArchivo, QString& Ext,
                          bool& MantenerNombre, bool& EsContrato, bool& EsPresupuesto)>
        uploadAdjuntoWeb;
    std::function<void(FrmEnviar& f, QString& Suc, QString& Nro, QString& Letra, bool& CambiarLink, QString& Archivo,
                       QString& ArchivoAdjunto)>
        ObtenerLink;
    // The picture viewer FrmImgNew with its pImagen, shown modally and unloaded.
    std::function<void(const QString& pImagen)> VerImagen;
};
ExtensionesEnvio& extensionesEnvio();

// The executable names (without extension) by which the dialog tells the suite's other
// programs that share it; compared ignoring letter case.
struct ProgramasSuite {
    QString crm = QStringLiteral("QXCRM");
    QString facturacionAutomatica = QStringLiteral("QXFACTAUTO");
    QString temporizadorTareas = QStringLiteral("QXTAREAS");
};
ProgramasSuite& programasSuite();

// The send dialog: mails a file or a message over SMTP or through the desktop mail client, keeps
// the contact book and the send log. One shared instance serves the process (FrmEnviarCompartido).
//
// A report dialog that sends its report:
//     FrmEnviar* f = FrmEnviarCompartido().get();
//     f->archAdjunto = app::gArchivoAdjunto;   // the saved-report file it printed
//     f->Load();                                // the load exports it to PDF and attaches the PDF
//     f->txtfields[app::gTexto().ClsID("Asunto", f->txtfields)]->Text(Caption());
//     f->MostrarAntes = true;
//     f->Show(ui::vbModal);
class FrmEnviar : public ui::Form {
public:
    FrmEnviar();
    ~FrmEnviar() override;

    // --- public variables, in declaration order ---
    QString IdEvento;
    bool desdeTablero = false;
    QString nroOt;
    bool seEnvio = false;
    bool MostrarAntes = false;
    QString ArchivoWeb;
    QString TC;
    QString IdComprobante;
    QString Cuenta;
    bool EnvioManual = false;
    QString archAdjunto;
    QString pTC;
    QString pIDCPTE;
    bool pSalir = false;
    bool pSilencioso = false;
    QVariant pAutomatico;

    // --- the dialog's own state ---
    sending::CuentaMail CuentaMail;
    // The link of the last document published, or the text of its failure.
    QString UltimoLink;
    QString CuerpoHtml;
    QString CarpetaTemporalMail;
    // The connection the last send worked out: host, port, SSL, and how TLS is used with them.
    QString HostSmtp;
    long PuertoSmtp = 0;
    bool SslSmtp = false;
    mail::Security SeguridadSmtp = mail::Security::StartTls;
    // "GeneralinkPrespuesto" as it was when the dialog loaded.
    QString GeneralinkPrespuesto;
    // The attachments the WhatsApp layout last published, and the links they got: switching to it
    // again with the same attachments does not publish them once more.
    QString AdjuntosPublicados;
    QString LinksPublicados;
    bool CerradoConSalir() const { return cerradoConSalir; }

    // --- public procedures ---
    QString GetWindowsTempFolder();
    QString TempFilePath(const QString& prefix, const QString& Ext);
    void SaveUtf8(const QString& FilePath, const QString& txt);
    void AppendLogFile(const QString& logPath, const QString& s);
    QString uploadAdjuntoWeb(QString& archivoOriginal, QString& NombreArchivo, QString& Ext, bool& MantenerNombre,
                             bool& EsContrato, bool& EsPresupuesto);
    void ObtenerLink(QString& Suc, QString& Nro, QString& Letra, bool& CambiarLink, QString& Archivo,
                     QString& ArchivoAdjunto);
    QVariant crearArchivo(const QString& ruta, const QString& Dato, bool NoAgrega);
    QString ColorARGB(const QVariant& Color);
    // The picture of a file shown in the WhatsApp layout; "Tmp" comes back as the thumbnail
    // published for it (see GenerarMiniatura); pictures fitted and centred in a picture box.
    void AsignarFoto(const QString& Imagen);
    QVariant GeneraThumb(QString& Tmp, const QString& id);
    void Escalar_Imagen(const ui::Picture& Img1, ui::PictureBox* Destino);
    void EnviarMail_Especial(QString& Cuenta, QString& Arch);
    void AbrirAdjunto(const QString& QueArchivo, const QVariant& MostrarVentana);
    void cmdSend_Click();
    void GrabarContacto(const QString& EMail = {}, const QString& Cuenta = {}, const QString& NombreCuenta = {});
    long ObtenerIdContacto(const QString& EMail = {});
    void ActualizaContestado(const QString& Usuario, const QString& UIDL, const QString& CuentaEmail);
    void CargaMensaje();
    void VerificarContacto();
    void Rtf_Html_EliminarTemp(const QString& ruta);
    void RegistrarEnvio(bool& HayError, const QString& TextoError, QString& CodigoActivador, const QVariant& esWhatsapp);
    bool EnviarPyMail();
    std::unique_ptr<mail::ZuZirev> getPyMail();
    // Sends the file in one multipart POST to sURL, with the destination path in the query; true
    // when the server answered 200. Every failure is told in a message box.
    bool SubirArchivoHTTPS(const QString& sURL, const QString& sRutaArchivo, const QString& sRutaDestino);
    // A value for the query of the upload: UTF-8, percent-encoded, a blank as "+".
    QString URLEncode(const QString& str);

    // --- the dialog's procedures that its panels share ---
    void CargarCuentaMail();
    void EnvioExitoso();
    void EnvioFallido();
    void NotificarFalloEnvio(const QString& Motivo);
    void MostrarProgreso(long Porcentaje);
    void AgregarEstado(const QString& TextoEstado);
    void EnviarDesdeOutLook();
    void ReadExecOutput(ProcesoEnvio& proceso, QString& salida, QString& errores);
    static QString QuoteArg(const QString& texto);

    // --- events ---
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;
    void UtilNet1_click(const QString& Caption);
    void optMetodoEnvio_Click(int Index);
    void Image1_Click();
    void Image2_Click();
    void cmdExit_Click();
    void cmdSalir_Click();
    void cmdBrowse_Click();
    void CmdAbrir_Click();
    void CmdCopiar_Click();
    void imglogo_DblClick();
    void cmdAbrirImg_Click();
    void cmdEnviarWhatsapp_Click();
    void CmdBuscar_Click();
    void cmdPegar_Click();
    void CmdConsultar_Click();
    void cmdConsultarContacto_Click();
    void txtfields_LostFocus(int Index);
    void TxtNombre_GotFocus();
    void TxtCargo_GotFocus();
    void TxtTelefono_GotFocus();
    void TxtNombre_LostFocus();
    void TxtCargo_LostFocus();
    void TxtTelefono_LostFocus();
    void TxtCargo_KeyDown(int& KeyCode, int Shift);
    void TxtTelefono_KeyDown(int& KeyCode, int Shift);

    // The input box of a field key ("De", "Para", "Asunto", "Mensaje", "RutaImagen").
    ui::TextBox* Caja(const QString& campo);
    // Its text, the lines of a multi-line box ending in CR LF.
    QString TextoCaja(const QString& campo);
    // The WhatsApp message, its lines ending in CR LF.
    QString TextoWhatsapp() const;

    // --- controls ---
    app::CajasTexto txtfields{this, QStringLiteral("txtfields")};
    ui::ControlArray<ui::Label> lblCampo{this, QStringLiteral("lblCampo")};
    ui::ControlArray<ui::OptionButton> optMetodoEnvio{this, QStringLiteral("optMetodoEnvio")};
    ui::ControlArray<ui::Frame> Frame5{this, QStringLiteral("Frame5")};
    controls::UtilNet* UtilNet1 = nullptr;
    ui::Frame* Frame1 = nullptr;
    ui::Image* Image2 = nullptr;
    ui::Image* Image1 = nullptr;
    ui::CheckBox* ChkAutomatico = nullptr;
    ui::Label* lblinfo2 = nullptr;
    ui::CommandButton* CmdConsultar = nullptr;
    ui::TextBox* TxtNombre = nullptr;
    ui::TextBox* TxtCargo = nullptr;
    ui::TextBox* TxtTelefono = nullptr;
    ui::Label* lblAdjunto = nullptr;
    ui::TextBox* txtAttach = nullptr;
    ui::CommandButton* cmdBrowse = nullptr;
    ui::CommandButton* CmdAbrir = nullptr;
    ui::Frame* Frame3 = nullptr;
    WebBrowser* WebBrowser1 = nullptr;
    ui::Frame* Frame4 = nullptr;
    ui::ListBox* lstStatus = nullptr;
    ui::Label* lblProgress = nullptr;
    ui::CommandButton* cmdSend = nullptr;
    ui::CommandButton* cmdExit = nullptr;
    ui::Frame* frameWhatsapp = nullptr;
    ui::Label* lblParaWhatsapp = nullptr;
    ui::TextBox* txtParaWhatsapp = nullptr;
    ui::Label* LblMailWSapp = nullptr;
    ui::TextBox* txtMensajeWhatsapp = nullptr;
    ui::CommandButton* cmdConsultarContacto = nullptr;
    ui::CommandButton* CmdCopiar = nullptr;
    ui::Label* lblAviso = nullptr;
    ui::PictureBox* PicLogo = nullptr;
    ui::Image* imglogo = nullptr;
    ui::CommandButton* cmdAbrirImg = nullptr;
    ui::CommandButton* CmdBuscar = nullptr;
    ui::CommandButton* cmdPegar = nullptr;
    ui::CommandButton* cmdEnviarWhatsapp = nullptr;
    ui::CommandButton* cmdSalir = nullptr;
    ui::Frame* frmEspera = nullptr;
    ui::Label* lblEspera = nullptr;
    ui::Label* lblSubiendo = nullptr;
    ui::Label* lblAvisoWhatsapp = nullptr;
    maker::DialogoComun CommonDialog1;

    // The "Email" layout is the one shown (optMetodoEnvio(0) set).
    bool DisenoEmail() const;

private:
    void armarDiseno();
    void prepararContactoNuevo();
    void marcador(ui::TextBox* caja, const QString& texto);
    void valor(ui::TextBox* caja, const QString& texto);
    void entrarCaja(ui::TextBox* caja, const QString& marca);
    void salirCaja(ui::TextBox* caja, const QString& marca);
    bool tieneValor(ui::TextBox* caja, const QString& marca) const;
    bool enviarMensaje(mail::ZuZirev& correo, bool& resultado);
    void pasosDeCierre();
    void publicarAdjuntos();

    bool cerradoConSalir = false;
};

// The dialog's shared instance (made on first use, and afresh after it unloaded).
ui::AutoForm<FrmEnviar>& FrmEnviarCompartido();

// The placeholders of the contact boxes.
QString MarcaNombre();
QString MarcaCargo();
QString MarcaCelular();

} // namespace sending
