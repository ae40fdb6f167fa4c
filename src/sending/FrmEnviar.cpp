#include "sending/FrmEnviar.h"

#include "sending/EnvioSMTP.h"

#include "app/ArchivosTemporales.h"
#include "app/Configuracion.h"
#include "app/FrmMsgBox.h"
#include "app/Globals.h"
#include "app/Utilidades.h"
#include "controls/UtilNet.h"
#include "data/DataHooks.h"
#include "platform/mail/ZuZirev.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/sys/Services.h"
#include "platform/ui/Globals.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiErrors.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace sending {

namespace {

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

ExtensionesEnvio& extensionesEnvio()
{
    static ExtensionesEnvio e;
    return e;
}

ProgramasSuite& programasSuite()
{
    static ProgramasSuite p;
    return p;
}

ui::AutoForm<FrmEnviar>& FrmEnviarCompartido()
{
    static ui::AutoForm<FrmEnviar> instancia;
    return instancia;
}

QString MarcaNombre() { return QStringLiteral("Ingrese el Nombre"); }
QString MarcaCargo() { return QStringLiteral("Ingrese el Cargo"); }
QString MarcaCelular() { return QStringLiteral("Ingrese el Celular"); }

// --- design -----------------------------------------------------------------------------------

FrmEnviar::FrmEnviar() : Form(QStringLiteral("FrmEnviar"))
{
    armarDiseno();
}

FrmEnviar::~FrmEnviar() = default;

void FrmEnviar::armarDiseno()
{
    Caption(QStringLiteral("Formulario Envio de eMail"));
    BorderStyle(ui::vbFormFixedSingle);
    MinButton(true);
    MaxButton(false);
    ClientSize(9660, 10245);
    KeyPreview(true);

    UtilNet1 = new controls::UtilNet(this);
    UtilNet1->setObjectName(QStringLiteral("UtilNet1"));
    UtilNet1->setFocusPolicy(Qt::NoFocus);
    UtilNet1->setGeometry(0, 0, ui::PixelsFromTwips(9660), ui::PixelsFromTwips(855));
    UtilNet1->InitProperties();
    UtilNet1->show();
    connect(UtilNet1, &controls::UtilNet::click, this,
            [this](QString& texto) { ui::runGuarded([&] { UtilNet1_click(texto); }); });

    Frame1 = add<ui::Frame>(QStringLiteral("Frame1"));
    Frame1->Caption(QStringLiteral("Método de envío"));
    Frame1->Move(120, 870, 3135, 435);
    Image2 = add<ui::Image>(QStringLiteral("Image2"), Frame1);
    Image2->Move(120, 165, 240, 240);
    Image2->Stretch(true);
    optMetodoEnvio.Add(0, Frame1)->Move(420, 165, 1100, 240);
    optMetodoEnvio[0]->Caption(QStringLiteral("Email"));
    Image1 = add<ui::Image>(QStringLiteral("Image1"), Frame1);
    Image1->Move(1620, 165, 240, 240);
    Image1->Stretch(true);
    optMetodoEnvio.Add(1, Frame1)->Move(1920, 165, 1150, 240);
    optMetodoEnvio[1]->Caption(QStringLiteral("Whatsapp"));
    optMetodoEnvio[0]->Value(true);

    ChkAutomatico = add<ui::CheckBox>(QStringLiteral("ChkAutomatico"));
    ChkAutomatico->Caption(QStringLiteral("ENVIO AUTOMATICO"));
    ChkAutomatico->ToolTipText(QStringLiteral("No pide confirmacion"));
    ChkAutomatico->Move(3480, 990, 2400, 255);

    lblinfo2 = add<ui::Label>(QStringLiteral("lblinfo2"));
    lblinfo2->Caption(QStringLiteral("USA OUTLOOK "));
    lblinfo2->FontBold(true);
    lblinfo2->ForeColor(ui::vbRed);
    lblinfo2->Move(6120, 1005, 1800, 255);
    lblinfo2->Visible(false);

    // E-mail side.
    ui::Frame* datos = Frame5.Add(0);
    datos->Caption(QStringLiteral("Datos de email"));
    datos->Move(120, 1320, 9420, 2460);
    const struct {
        int indice;
        const char* campo;
        const char* etiqueta;
        double top;
        double width;
    } cajas[] = {
        {0, "De", "De:", 270, 5400},
        {1, "Para", "Para:", 630, 5400},
        {2, "Asunto", "Asunto:", 1370, 8160},
    };
    for (const auto& c : cajas) {
        ui::Label* l = lblCampo.Add(c.indice, datos);
        l->Caption(QString::fromUtf8(c.etiqueta));
        l->Move(120, c.top + 30, 900, 255);
        ui::TextBox* t = txtfields.Add(c.indice, datos);
        t->DataField(QString::fromUtf8(c.campo));
        t->Move(1080, c.top, c.width, 285);
    }
    CmdConsultar = add<ui::CommandButton>(QStringLiteral("CmdConsultar"), datos);
    CmdConsultar->Caption(QStringLiteral("[F5] Consultar"));
    CmdConsultar->Move(6600, 600, 1575, 345);
    TxtNombre = add<ui::TextBox>(QStringLiteral("TxtNombre"), datos);
    TxtNombre->Move(1080, 990, 2640, 285);
    TxtNombre->ToolTipText(QStringLiteral("Nombre del contacto"));
    TxtCargo = add<ui::TextBox>(QStringLiteral("TxtCargo"), datos);
    TxtCargo->Move(3780, 990, 2160, 285);
    TxtCargo->ToolTipText(QStringLiteral("Cargo"));
    TxtTelefono = add<ui::TextBox>(QStringLiteral("TxtTelefono"), datos);
    TxtTelefono->Move(6000, 990, 2160, 285);
    TxtTelefono->ToolTipText(QStringLiteral("Telefono"));
    lblAdjunto = add<ui::Label>(QStringLiteral("lblAdjunto"), datos);
    lblAdjunto->Caption(QStringLiteral("Adjunto:"));
    lblAdjunto->Move(120, 1800, 900, 255);
    txtAttach = add<ui::TextBox>(QStringLiteral("txtAttach"), datos);
    txtAttach->Move(1080, 1770, 6000, 285);
    txtAttach->ToolTipText(QStringLiteral("Adjunto"));
    cmdBrowse = add<ui::CommandButton>(QStringLiteral("cmdBrowse"), datos);
    cmdBrowse->Caption(QStringLiteral("Agregar"));
    cmdBrowse->Move(7200, 1740, 975, 345);
    CmdAbrir = add<ui::CommandButton>(QStringLiteral("CmdAbrir"), datos);
    CmdAbrir->Caption(QStringLiteral("Abrir"));
    CmdAbrir->Move(8265, 1740, 975, 345);

    Frame3 = add<ui::Frame>(QStringLiteral("Frame3"));
    Frame3->Caption(QStringLiteral("Mensaje"));
    Frame3->Move(120, 3840, 9420, 5760);
    ui::TextBox* mensaje = txtfields.Add(3, Frame3);
    mensaje->MultiLine(true);
    mensaje->ScrollBars(2);
    mensaje->DataField(QStringLiteral("Mensaje"));
    mensaje->Move(120, 240, 9180, 5460);
    WebBrowser1 = add<WebBrowser>(QStringLiteral("WebBrowser1"), Frame3);
    WebBrowser1->Move(10, 1560, 9180, 4140);
    WebBrowser1->Visible(false);

    Frame4 = add<ui::Frame>(QStringLiteral("Frame4"));
    Frame4->Caption(QStringLiteral("Estado"));
    Frame4->Move(120, 9630, 6480, 585);
    lstStatus = add<ui::ListBox>(QStringLiteral("lstStatus"), Frame4);
    lstStatus->Move(120, 210, 4200, 300);
    lblProgress = add<ui::Label>(QStringLiteral("lblProgress"), Frame4);
    lblProgress->Move(4440, 240, 1900, 255);

    cmdSend = add<ui::CommandButton>(QStringLiteral("cmdSend"));
    cmdSend->Caption(QStringLiteral("[F2] Enviar Email"));
    cmdSend->Move(6720, 9705, 1560, 465);
    cmdExit = add<ui::CommandButton>(QStringLiteral("cmdExit"));
    cmdExit->Caption(QStringLiteral("[ESC] Salir"));
    cmdExit->Move(8340, 9705, 1200, 465);

    // WhatsApp side, laid over the e-mail side.
    frameWhatsapp = add<ui::Frame>(QStringLiteral("frameWhatsapp"));
    frameWhatsapp->Caption(QStringLiteral("Datos de Whatsapp"));
    frameWhatsapp->Move(120, 1320, 9420, 8850);
    lblParaWhatsapp = add<ui::Label>(QStringLiteral("lblParaWhatsapp"), frameWhatsapp);
    lblParaWhatsapp->Caption(QStringLiteral("Para:"));
    lblParaWhatsapp->Move(120, 330, 900, 255);
    txtParaWhatsapp = add<ui::TextBox>(QStringLiteral("txtParaWhatsapp"), frameWhatsapp);
    txtParaWhatsapp->Move(1080, 300, 3000, 285);
    cmdConsultarContacto = add<ui::CommandButton>(QStringLiteral("cmdConsultarContacto"), frameWhatsapp);
    cmdConsultarContacto->Caption(QStringLiteral("[F5] Consultar"));
    cmdConsultarContacto->Move(4200, 270, 1575, 345);
    LblMailWSapp = add<ui::Label>(QStringLiteral("LblMailWSapp"), frameWhatsapp);
    LblMailWSapp->Move(5880, 330, 3360, 255);
    txtMensajeWhatsapp = add<ui::TextBox>(QStringLiteral("txtMensajeWhatsapp"), frameWhatsapp);
    txtMensajeWhatsapp->MultiLine(true);
    txtMensajeWhatsapp->ScrollBars(2);
    txtMensajeWhatsapp->Move(120, 750, 5880, 6900);
    CmdCopiar = add<ui::CommandButton>(QStringLiteral("CmdCopiar"), frameWhatsapp);
    CmdCopiar->Caption(QStringLiteral("Copiar mensaje"));
    CmdCopiar->ToolTipText(QStringLiteral("copiar el mensaje a memoria"));
    CmdCopiar->Move(120, 7770, 1800, 345);
    lblAviso = add<ui::Label>(QStringLiteral("lblAviso"), frameWhatsapp);
    lblAviso->Caption(QStringLiteral("COPIADO"));
    lblAviso->FontBold(true);
    lblAviso->Move(2040, 7815, 1200, 255);
    lblAviso->Visible(false);
    PicLogo = add<ui::PictureBox>(QStringLiteral("PicLogo"), frameWhatsapp);
    PicLogo->Move(6120, 750, 3180, 3180);
    imglogo = add<ui::Image>(QStringLiteral("imglogo"), frameWhatsapp);
    imglogo->Move(6120, 750, 3180, 3180);
    imglogo->Visible(false);
    cmdAbrirImg = add<ui::CommandButton>(QStringLiteral("cmdAbrirImg"), frameWhatsapp);
    cmdAbrirImg->Caption(QStringLiteral("Abrir"));
    cmdAbrirImg->Move(6120, 4020, 975, 345);
    CmdBuscar = add<ui::CommandButton>(QStringLiteral("CmdBuscar"), frameWhatsapp);
    CmdBuscar->Caption(QStringLiteral("Buscar"));
    CmdBuscar->Move(7155, 4020, 975, 345);
    cmdPegar = add<ui::CommandButton>(QStringLiteral("cmdPegar"), frameWhatsapp);
    cmdPegar->Caption(QStringLiteral("Pegar imagen"));
    cmdPegar->Move(8190, 4020, 1110, 345);
    ui::TextBox* ruta = txtfields.Add(4, frameWhatsapp);
    ruta->DataField(QStringLiteral("RutaImagen"));
    ruta->Locked(true);
    ruta->Move(6120, 4440, 3180, 285);
    cmdEnviarWhatsapp = add<ui::CommandButton>(QStringLiteral("cmdEnviarWhatsapp"), frameWhatsapp);
    cmdEnviarWhatsapp->Caption(QStringLiteral("[F2] Enviar Mensaje"));
    cmdEnviarWhatsapp->Move(6120, 7650, 1800, 465);
    cmdSalir = add<ui::CommandButton>(QStringLiteral("cmdSalir"), frameWhatsapp);
    cmdSalir->Caption(QStringLiteral("[ESC] Salir"));
    cmdSalir->Move(8040, 7650, 1260, 465);
    frameWhatsapp->Visible(false);

    frmEspera = add<ui::Frame>(QStringLiteral("frmEspera"));
    frmEspera->Caption(QStringLiteral("Aguarde por favor"));
    // Painted over the message while it shows, as a VB frame is.
    frmEspera->BackColor(ui::vbButtonFace);
    frmEspera->Move(120, 1920, 9420, 1335);
    lblSubiendo = add<ui::Label>(QStringLiteral("lblSubiendo"), frmEspera);
    lblSubiendo->Caption(QStringLiteral("SUBIENDO ARCHIVO"));
    lblSubiendo->FontBold(true);
    lblSubiendo->Alignment(ui::vbCenter);
    lblSubiendo->Move(120, 300, 9180, 330);
    lblAvisoWhatsapp = add<ui::Label>(QStringLiteral("lblAvisoWhatsapp"), frmEspera);
    lblAvisoWhatsapp->Caption(QStringLiteral("Al enviar mensaje, el sistema pedirá que tenga abierto WhatsApp Web"));
    lblAvisoWhatsapp->Alignment(ui::vbCenter);
    lblAvisoWhatsapp->Move(120, 780, 9180, 330);
    lblEspera = lblSubiendo;
    frmEspera->Visible(false);

    // The channel icons are the bar's own pictures.
    const QString iconos = app::CarpetaPrograma() + QStringLiteral("img_menu/");
    for (const auto& [imagen, archivo] : {std::pair{Image2, "EMAIL.png"}, std::pair{Image1, "WHATSAPP.png"}}) {
        const QString ruta = iconos + QLatin1String(archivo);
        if (QFileInfo(ruta).isFile()) {
            try {
                imagen->Picture(ui::LoadPicture(ruta));
            } catch (const vb::VbError&) {
            }
        }
    }

    // Events.
    optMetodoEnvio.Click = [this](int Index) { optMetodoEnvio_Click(Index); };
    Image1->Click = [this] { Image1_Click(); };
    Image2->Click = [this] { Image2_Click(); };
    cmdSend->Click = [this] { cmdSend_Click(); };
    cmdExit->Click = [this] { cmdExit_Click(); };
    cmdSalir->Click = [this] { cmdSalir_Click(); };
    cmdBrowse->Click = [this] { cmdBrowse_Click(); };
    CmdAbrir->Click = [this] { CmdAbrir_Click(); };
    CmdCopiar->Click = [this] { CmdCopiar_Click(); };
    imglogo->DblClick = [this] { imglogo_DblClick(); };
    PicLogo->DblClick = [this] { imglogo_DblClick(); };
    cmdAbrirImg->Click = [this] { cmdAbrirImg_Click(); };
    cmdEnviarWhatsapp->Click = [this] { cmdEnviarWhatsapp_Click(); };
    CmdBuscar->Click = [this] { CmdBuscar_Click(); };
    cmdPegar->Click = [this] { cmdPegar_Click(); };
    CmdConsultar->Click = [this] { CmdConsultar_Click(); };
    cmdConsultarContacto->Click = [this] { cmdConsultarContacto_Click(); };
    txtfields.LostFocus = [this](int Index) { txtfields_LostFocus(Index); };
    TxtNombre->GotFocus = [this] { TxtNombre_GotFocus(); };
    TxtCargo->GotFocus = [this] { TxtCargo_GotFocus(); };
    TxtTelefono->GotFocus = [this] { TxtTelefono_GotFocus(); };
    TxtNombre->LostFocus = [this] { TxtNombre_LostFocus(); };
    TxtCargo->LostFocus = [this] { TxtCargo_LostFocus(); };
    TxtTelefono->LostFocus = [this] { TxtTelefono_LostFocus(); };
    TxtCargo->KeyDown = [this](int& KeyCode, int Shift) { TxtCargo_KeyDown(KeyCode, Shift); };
    TxtTelefono->KeyDown = [this](int& KeyCode, int Shift) { TxtTelefono_KeyDown(KeyCode, Shift); };
}

ui::TextBox* FrmEnviar::Caja(const QString& campo) { return txtfields[app::gTexto().ClsID(campo, txtfields)]; }

QString FrmEnviar::TextoCaja(const QString& campo)
{
    QString texto = Caja(campo)->Text();
    // A multi-line box holds its lines with CR LF, as the message texts are stored and mailed.
    if (Caja(campo)->MultiLine())
        texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return texto;
}

QString FrmEnviar::TextoWhatsapp() const
{
    QString texto = txtMensajeWhatsapp->Text();
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return texto;
}

bool FrmEnviar::DisenoEmail() const { return optMetodoEnvio[0]->Value(); }

// --- load -------------------------------------------------------------------------------------

void FrmEnviar::Form_Load()
{
    vb::RunIgnoringErrors({
        [this] {
            if (pSilencioso)
                WindowState(ui::vbMinimized);
        },
        [this] {
            if (!vb::UCase(archAdjunto).contains(QLatin1String(".RPT")))
                return;
            const QString reporte = archAdjunto;
            const QString pdf = app::NombreArchivoTemporal(QString(), QStringLiteral("PDF"));
            archAdjunto = pdf;
            const bool habiaReporte = app::ExisteArchivo(reporte);
            app::ExportarReporte(reporte, pdf, 31);
            // An export that failed leaves an empty file: that is no attachment. A missing report
            // has been told to the operator by the export.
            if (QFileInfo(pdf).size() == 0) {
                QFile::remove(pdf);
                if (habiaReporte && !pSilencioso)
                    ui::MsgBox(QStringLiteral("No se pudo exportar el reporte a PDF para adjuntarlo."),
                               ui::vbCritical, QStringLiteral("Aviso al operador"));
                return;
            }
            txtAttach->Text(pdf);
        },
        [this] { lblinfo2->Visible(igual(app::Cfg(QStringLiteral("eMail_Outlook")), QStringLiteral("SI"))); },
        [this] {
            frameWhatsapp->Move(120, 1320);
            frmEspera->Move(120, 1920);
        },
        [this] { GeneralinkPrespuesto = app::Cfg(QStringLiteral("GeneralinkPrespuesto")); },
        [this] { CargarCuentaMail(); },
        [this] { CargaMensaje(); },
        [this] {
            if (vb::Trim(Caja(QStringLiteral("De"))->Text()).isEmpty())
                Caja(QStringLiteral("De"))->Text(CuentaMail.EmailDe);
        },
        [this] {
            txtfields[3]->Visible(true);
            Caja(QStringLiteral("Mensaje"))->Visible(true);
        },
        [this] { VerificarContacto(); },
        [this] {
            if (!igual(data::NombrePrograma(), programasSuite().crm))
                return;
            optMetodoEnvio[1]->Value(false);
            optMetodoEnvio[1]->Enabled(false);
            Image1->Enabled(false);
        },
        [this] {
            UtilNet1->setNuevoVisible(false);
            UtilNet1->setBorrarVisible(false);
            UtilNet1->setReporteVisible(false);
            UtilNet1->setCancelarVisible(false);
            UtilNet1->setGrabarVisible(false);
            UtilNet1->ClearItems();
            UtilNet1->LoadIconsFromFolder(app::CarpetaPrograma() + QStringLiteral("img_menu/"));
            UtilNet1->AddItem(QStringLiteral("ENVIAR"), QStringLiteral("Enviar"), QStringLiteral("Enviar"));
            UtilNet1->AddItem(QStringLiteral("CONSULTAR_50"), QStringLiteral("Consultar"), QStringLiteral("Consultar"));
            UtilNet1->AddItem(QStringLiteral("SALIR_50"), QStringLiteral("Cerrar"), QStringLiteral("Cerrar"));
            UtilNet1->AddItem(QStringLiteral("Email"), QStringLiteral("Email"), QStringLiteral("Email"), true);
            UtilNet1->AddItem(QStringLiteral("Whatsapp"), QStringLiteral("Whatsapp"), QStringLiteral("Whatsapp"), true);
            UtilNet1->SetItemChecked(QStringLiteral("Email"), true);
            UtilNet1->setTopOffset(90);
        },
    });
}

void FrmEnviar::CargaMensaje()
{
    ui::TextBox* mensaje = Caja(QStringLiteral("Mensaje"));
    if (vb::Trim(mensaje->Text()).isEmpty()) {
        QString texto;
        const QString programa = data::NombrePrograma();
        if (!igual(programa, programasSuite().facturacionAutomatica)) {
            app::Cfg(QStringLiteral("UM_") + vb::Trim(app::gUsuarioLogeado) + vb::Trim(programa), texto);
        }
        if (texto.contains(QLatin1String("http:"), Qt::CaseInsensitive))
            texto.clear();
        mensaje->Text(texto);
    }
    if (vb::Trim(maker::gFunciones().LimpiarTexto(mensaje->Text())).isEmpty())
        mensaje->Text(QStringLiteral("\r\n\r\n") + vb::Trim(app::Cfg(QStringLiteral("Nombre"))));
}

// --- bar, keys, channel -----------------------------------------------------------------------

void FrmEnviar::UtilNet1_click(const QString& Caption)
{
    const QString accion = vb::UCase(Caption);
    if (frameWhatsapp->Visible()) {
        if (accion == QLatin1String("ENVIAR"))
            cmdEnviarWhatsapp_Click();
        else if (accion == QLatin1String("CONSULTAR"))
            cmdConsultarContacto_Click();
        else if (accion == QLatin1String("CERRAR"))
            cmdSalir_Click();
    } else {
        if (accion == QLatin1String("ENVIAR"))
            cmdSend_Click();
        else if (accion == QLatin1String("CONSULTAR"))
            CmdConsultar_Click();
        else if (accion == QLatin1String("CERRAR"))
            cmdExit_Click();
    }
    if (accion == QLatin1String("EMAIL")) {
        UtilNet1->SetItemChecked(QStringLiteral("Whatsapp"), false);
        Image2_Click();
    } else if (accion == QLatin1String("WHATSAPP")) {
        UtilNet1->SetItemChecked(QStringLiteral("Email"), false);
        Image1_Click();
    }
}

void FrmEnviar::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    const bool email = DisenoEmail();
    switch (KeyCode) {
    case ui::vbKeyF2:
        email ? cmdSend_Click() : cmdEnviarWhatsapp_Click();
        break;
    case ui::vbKeyF5:
        email ? CmdConsultar_Click() : cmdConsultarContacto_Click();
        break;
    case ui::vbKeyEscape:
        if (email)
            cmdExit_Click();
        break;
    default:
        break;
    }
}

void FrmEnviar::optMetodoEnvio_Click(int Index)
{
    if (extensionesEnvio().optMetodoEnvio_Click)
        extensionesEnvio().optMetodoEnvio_Click(*this, Index);
}

// Setting an option that was not set raises its Click, which switches the layout: the switch
// runs once (the WhatsApp one publishes the attachments), and directly for an option already set.
void FrmEnviar::Image1_Click()
{
    if (optMetodoEnvio[1]->Value())
        optMetodoEnvio_Click(1);
    else
        optMetodoEnvio[1]->Value(true);
}

void FrmEnviar::Image2_Click()
{
    if (optMetodoEnvio[0]->Value())
        optMetodoEnvio_Click(0);
    else
        optMetodoEnvio[0]->Value(true);
}

void FrmEnviar::cmdEnviarWhatsapp_Click()
{
    if (extensionesEnvio().cmdEnviarWhatsapp_Click)
        extensionesEnvio().cmdEnviarWhatsapp_Click(*this);
}

void FrmEnviar::CmdBuscar_Click()
{
    if (extensionesEnvio().CmdBuscar_Click)
        extensionesEnvio().CmdBuscar_Click(*this);
}

void FrmEnviar::cmdPegar_Click()
{
    if (extensionesEnvio().cmdPegar_Click)
        extensionesEnvio().cmdPegar_Click(*this);
}

QString FrmEnviar::uploadAdjuntoWeb(QString& archivoOriginal, QString& NombreArchivo, QString& Ext, bool& MantenerNombre,
                                    bool& EsContrato, bool& EsPresupuesto)
{
    if (extensionesEnvio().uploadAdjuntoWeb)
        return extensionesEnvio().uploadAdjuntoWeb(*this, archivoOriginal, NombreArchivo, Ext, MantenerNombre,
                                                   EsContrato, EsPresupuesto);
    return {};
}

void FrmEnviar::ObtenerLink(QString& Suc, QString& Nro, QString& Letra, bool& CambiarLink, QString& Archivo,
                            QString& ArchivoAdjunto)
{
    if (extensionesEnvio().ObtenerLink)
        extensionesEnvio().ObtenerLink(*this, Suc, Nro, Letra, CambiarLink, Archivo, ArchivoAdjunto);
}

// --- send button and its outcome --------------------------------------------------------------

void FrmEnviar::cmdSend_Click()
{
    vb::RunIgnoringErrors({
        [this] { app::gResultadoEnvio = ChkAutomatico->Value() == ui::vbChecked ? 1 : 0; },
        [this]() -> vb::StepResult {
            if (!vb::Trim(Caja(QStringLiteral("Asunto"))->Text()).isEmpty())
                return vb::StepResult::Next;
            ui::MsgBox(QStringLiteral("Debe informar el asunto del mensaje"), ui::vbInformation,
                       QStringLiteral("Aviso al operador!"));
            try {
                Caja(QStringLiteral("Asunto"))->SetFocus();
            } catch (const vb::VbError&) {
            }
            return vb::StepResult::Exit;
        },
        [this] { EnviarPyMail(); },
    });
}

void FrmEnviar::EnvioExitoso()
{
    vb::RunIgnoringErrors({
        [this] {
            bool error = false;
            QString codigo;
            RegistrarEnvio(error, QString(), codigo, false);
        },
        [this]() -> vb::StepResult {
            if (IdEvento.isEmpty())
                return vb::StepResult::Next;
            lblProgress->Caption(QString());
            Hide();
            return vb::StepResult::Exit;
        },
        [this]() -> vb::StepResult {
            if (app::gDestinatarios.size() - 1 < 2)
                return vb::StepResult::Next;
            lblProgress->Caption(QString());
            return vb::StepResult::Exit;
        },
        [this] {
            if (pSilencioso)
                return;
            app::FrmMsgBox* aviso = app::FrmMsgBoxCompartido().get();
            aviso->Mensaje = QStringLiteral("Mensaje Enviado correctamente");
            aviso->Titulo = QStringLiteral("Aviso del mail");
            aviso->Espera = 2;
            aviso->Show(ui::vbModal);
        },
        [] {
            if (app::FrmMsgBoxCompartido().exists())
                app::FrmMsgBoxCompartido()->Unload();
        },
        [this] { lblProgress->Caption(QString()); },
    });
}

void FrmEnviar::EnvioFallido()
{
    NotificarFalloEnvio(QStringLiteral("No se pudo enviar el correo, verifique la configuracion de la cuenta"));
}

// --- attachments ------------------------------------------------------------------------------

void FrmEnviar::cmdBrowse_Click()
{
    try {
        CommonDialog1.NombreArchivo(QString());
        CommonDialog1.ErrorAlCancelar(true);
        CommonDialog1.Filtro(QStringLiteral("All Files (*.*)|*.*|HTML Files (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtml|"
                                            "Images (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif"));
        CommonDialog1.IndiceFiltro(1);
        CommonDialog1.Titulo(QStringLiteral("Select File Attachment(s)"));
        CommonDialog1.AjusteLogico(true);
        CommonDialog1.MostrarAbrir();
        // Several files of one folder come back as the folder and the names, split by Chr(0).
        const QStringList partes = CommonDialog1.NombreArchivo().split(QChar(0));
        QString lista = txtAttach->Text();
        const auto agregar = [&lista](const QString& ruta) {
            if (!lista.isEmpty())
                lista += QLatin1Char(';');
            lista += ruta;
        };
        if (partes.size() == 1) {
            agregar(partes[0]);
        } else {
            QString carpeta = partes[0];
            if (!carpeta.endsWith(QLatin1Char('/')) && !carpeta.endsWith(QLatin1Char('\\')))
                carpeta += QLatin1Char('/');
            for (qsizetype i = 1; i < partes.size(); ++i)
                agregar(carpeta + partes[i]);
        }
        txtAttach->Text(lista);
    } catch (const vb::VbError& e) {
        if (!pSilencioso)
            ui::MsgBox(e.Description, ui::vbCritical, QStringLiteral("Error"));
    }
}

namespace {

// The desktop's program for the file; above 32 when it was opened.
long AbrirConSuPrograma(const QString& QueArchivo, bool mostrar)
{
    QString ruta = QueArchivo;
    if (ruta.contains(QLatin1Char(' ')) && !ruta.contains(QLatin1Char('"')))
        ruta = QLatin1Char('"') + ruta + QLatin1Char('"');
    return maker::gSistema().EjecutarArchivo(0, QString(), ruta, QString(), QString(), mostrar ? 6 : 0);
}

} // namespace

void FrmEnviar::CmdAbrir_Click()
{
    // The list holds every attachment, separated by ";": each is opened, and those that cannot be
    // are named.
    QStringList sinAbrir;
    for (const QString& parte : txtAttach->Text().split(QLatin1Char(';'))) {
        const QString ruta = parte.trimmed();
        if (!ruta.isEmpty() && AbrirConSuPrograma(ruta, true) <= 32)
            sinAbrir << ruta;
    }
    if (!sinAbrir.isEmpty() && !pSilencioso)
        ui::MsgBox(QStringLiteral("No se pudo abrir:\r\n") + sinAbrir.join(QStringLiteral("\r\n")), ui::vbExclamation,
                   QStringLiteral("Aviso al operador"));
}

void FrmEnviar::AbrirAdjunto(const QString& QueArchivo, const QVariant& MostrarVentana)
{
    AbrirConSuPrograma(QueArchivo, vb::CDbl(MostrarVentana) != 0);
}

// --- WhatsApp side helpers --------------------------------------------------------------------

void FrmEnviar::CmdCopiar_Click()
{
    try {
        ui::Clipboard.Clear();
        ui::Clipboard.SetText(txtMensajeWhatsapp->Text());
        lblAviso->Visible(true);
        sys::services().processEvents();
        sys::services().sleep(1000);
        sys::services().processEvents();
        lblAviso->Visible(false);
    } catch (const vb::VbError&) {
    }
}

void FrmEnviar::imglogo_DblClick()
{
    const QString imagen = Caja(QStringLiteral("RutaImagen"))->Text();
    if (imagen.isEmpty())
        return;
    if (extensionesEnvio().VerImagen)
        extensionesEnvio().VerImagen(imagen);
}

void FrmEnviar::cmdAbrirImg_Click() { imglogo_DblClick(); }

void FrmEnviar::txtfields_LostFocus(int Index)
{
    if (Index != 1)
        return;
    VerificarContacto();
    QString suc, nro, letra, archivo, adjunto;
    bool cambiar = true;
    ObtenerLink(suc, nro, letra, cambiar, archivo, adjunto);
}

// --- small helpers ----------------------------------------------------------------------------

QVariant FrmEnviar::crearArchivo(const QString& ruta, const QString& Dato, bool NoAgrega)
{
    vb::RunIgnoringErrors({[&] {
        QFile f(ruta);
        const QIODevice::OpenMode modo = NoAgrega ? (QIODevice::WriteOnly | QIODevice::Truncate)
                                                  : (QIODevice::WriteOnly | QIODevice::Append);
        if (!f.open(modo))
            throw vb::MakeError(vb::err::PathFileAccess);
        f.write(vb::EncodeCp1252(Dato + QStringLiteral("\r\n")));
        sys::services().processEvents();
        f.close();
    }});
    return {};
}

QString FrmEnviar::ColorARGB(const QVariant& Color)
{
    qint64 numero = static_cast<qint64>(vb::Val(Color));
    // A negative Long shows its 32 bits, as Hex does.
    if (numero < 0)
        numero = static_cast<quint32>(static_cast<qint32>(numero));
    QString hex = QString::number(numero, 16).toUpper();
    hex = hex.rightJustified(6, QLatin1Char('0'));
    hex = hex.right(6);
    // BBGGRR into #RRGGBB.
    return QLatin1Char('#') + hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

void FrmEnviar::Rtf_Html_EliminarTemp(const QString& ruta) { (void)ruta; }

// --- closing ----------------------------------------------------------------------------------

void FrmEnviar::cmdExit_Click()
{
    app::gResultadoEnvio = 2;
    EnvioManual = false;
    pSalir = true;
    Unload();
}

void FrmEnviar::cmdSalir_Click()
{
    pSalir = true;
    cerradoConSalir = true;
    EnvioManual = false;
    Unload();
}

void FrmEnviar::Form_Unload(int& Cancel)
{
    (void)Cancel;
    vb::RunIgnoringErrors({
        [this] { pSalir = true; },
        [this] {
            if (cerradoConSalir)
                return;
            Rtf_Html_EliminarTemp(ArchivoWeb);
            EnvioManual = false;
        },
    });
}

} // namespace sending
