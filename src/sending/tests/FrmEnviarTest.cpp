#include "sending/tests/EnvioFixture.h"

#include "controls/UtilNet.h"
#include "platform/ui/Globals.h"
#include "platform/ui/Keys.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using enviotest::EnvioTest;
using sending::FrmEnviar;

class FrmEnviarTest : public EnvioTest {};

TEST_F(FrmEnviarTest, LoadTurnsASavedReportIntoThePdfItAttaches)
{
    for (const char* nombre : {"140509.RPT", "informe.rpt"}) {
        SCOPED_TRACE(nombre);
        const QString rpt = QDir(testsupport::ProgramFolder()).filePath(QString::fromLatin1(nombre));
        enviotest::GuardarReporte(rpt, QStringLiteral("Bienes de uso al 31/12/2024"));
        FrmEnviar* f = sending::FrmEnviarCompartido().get();
        f->archAdjunto = rpt;
        f->Load();
        EXPECT_NE(f->archAdjunto, rpt);
        EXPECT_TRUE(f->archAdjunto.endsWith(".PDF")) << f->archAdjunto.toStdString();
        EXPECT_EQ(f->txtAttach->Text(), f->archAdjunto);
        EXPECT_TRUE(testsupport::PdfText(f->archAdjunto).contains("Bienes de uso al 31/12/2024"));
        f->Unload();
    }

    // Any other file stays as it is and is not put into the list here.
    FrmEnviar* f = sending::FrmEnviarCompartido().get();
    f->archAdjunto = archivo(QStringLiteral("factura.pdf"), "%PDF-1.4");
    const QString antes = f->archAdjunto;
    f->Load();
    EXPECT_EQ(f->archAdjunto, antes);
    EXPECT_EQ(f->txtAttach->Text(), "");
}

TEST_F(FrmEnviarTest, AReportThatCannotBeExportedIsNoAttachment)
{
    // Not a saved report: the export fails and the operator is told; no empty PDF is attached.
    FrmEnviar* f = sending::FrmEnviarCompartido().get();
    f->archAdjunto = archivo(QStringLiteral("roto.RPT"), "no es un reporte");
    boxes.answer(ui::vbOK);
    f->Load();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "No se pudo exportar el reporte a PDF para adjuntarlo.");
    EXPECT_EQ(f->txtAttach->Text(), "");
    EXPECT_FALSE(QFileInfo::exists(f->archAdjunto));
    f->Unload();

    // A report file that is not there: the export says so, and nothing is attached either.
    f = sending::FrmEnviarCompartido().get();
    f->archAdjunto = QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("no-esta.RPT"));
    boxes.answer(ui::vbOK);
    f->Load();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.startsWith("No se encontró el Reporte: ")) << boxes.last().text.toStdString();
    EXPECT_EQ(f->txtAttach->Text(), "");
}

TEST_F(FrmEnviarTest, TheOutlookNoticeFollowsTheSetting)
{
    const struct {
        const char* valor;
        bool visible;
    } casos[] = {{"SI", true}, {"si", true}, {" SI", false}, {"NO", false}, {nullptr, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "(sin fila)");
        if (c.valor)
            cfg(QStringLiteral("EMAIL_OUTLOOK"), QString::fromLatin1(c.valor));
        else
            Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EMAIL_OUTLOOK'"));
        FrmEnviar* f = dialogo();
        EXPECT_EQ(f->lblinfo2->Visible(), c.visible);
        EXPECT_EQ(f->lblinfo2->Caption(), "USA OUTLOOK ");
        f->Unload();
    }
}

TEST_F(FrmEnviarTest, TheMessageStartsFromTheUsersLastOneOrTheSignature)
{
    app::gUsuarioLogeado = QStringLiteral("ADMIN");
    cfg(QStringLiteral("NOMBRE"), QStringLiteral("  Distribuidora del Plata S.A.  "));
    const QString firma = QStringLiteral("\r\n\r\nDistribuidora del Plata S.A.");
    const struct {
        const char* programa;
        const char* guardado;
        QString esperado;
    } casos[] = {
        {"REPORTES", "Buenos días, adjunto el reporte.", QStringLiteral("Buenos días, adjunto el reporte.")},
        {"reportes", "Vea HTTP://portal.example/doc", firma},
        {"REPORTES", nullptr, firma},
        {"REPORTES", "\x01\x02", firma},
        {"QXFACTAUTO", "Buenos días, adjunto el reporte.", firma},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa + std::string(" ") + (c.guardado ? c.guardado : "(sin fila)"));
        data::hooks().nombrePrograma = [p = QString::fromLatin1(c.programa)] { return p; };
        Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE LIKE 'UM_%'"));
        if (c.guardado)
            cfg(QStringLiteral("UM_ADMINREPORTES"), QString(), QString::fromUtf8(c.guardado));
        FrmEnviar* f = dialogo();
        EXPECT_EQ(f->TextoCaja(QStringLiteral("Mensaje")), c.esperado);
        EXPECT_TRUE(f->Caja(QStringLiteral("Mensaje"))->Visible());
        // A message already there is kept.
        f->Caja(QStringLiteral("Mensaje"))->Text(QStringLiteral("Escrito a mano"));
        f->CargaMensaje();
        EXPECT_EQ(f->TextoCaja(QStringLiteral("Mensaje")), "Escrito a mano");
        f->Unload();
    }
}

TEST_F(FrmEnviarTest, TheBarOffersTheSendActionsAndTheTwoChannelsAsAPair)
{
    QList<int> cambios;
    sending::extensionesEnvio().optMetodoEnvio_Click = [&](FrmEnviar& f, int Index) {
        cambios << Index;
        f.frameWhatsapp->Visible(Index == 1);
    };
    FrmEnviar* f = dialogo();
    uitest::showActive(*f);
    controls::UtilNet* bar = f->UtilNet1;
    QStringList claves;
    for (int i = 0; i < bar->ItemCount(); ++i)
        if (bar->Item(i).Visible)
            claves << bar->Item(i).Key + QLatin1Char('=') + bar->Item(i).Caption;
    EXPECT_EQ(claves, (QStringList{"ENVIAR=Enviar", "CONSULTAR_50=Consultar", "SALIR_50=Cerrar", "Email=Email",
                                   "Whatsapp=Whatsapp"}));
    EXPECT_TRUE(bar->ItemChecked(QStringLiteral("Email")));
    EXPECT_FALSE(bar->ItemChecked(QStringLiteral("Whatsapp")));
    EXPECT_EQ(bar->TopOffset(), 90);
    EXPECT_TRUE(f->DisenoEmail());

    bar->ClickItem(bar->FindItem(QStringLiteral("Whatsapp")));
    EXPECT_TRUE(bar->ItemChecked(QStringLiteral("Whatsapp")));
    EXPECT_FALSE(bar->ItemChecked(QStringLiteral("Email")));
    EXPECT_TRUE(f->optMetodoEnvio[1]->Value());
    EXPECT_TRUE(f->frameWhatsapp->Visible());
    ASSERT_FALSE(cambios.isEmpty());
    EXPECT_EQ(cambios.last(), 1);

    // Esc does nothing in the WhatsApp layout.
    uitest::keyClick(f->txtMensajeWhatsapp, Qt::Key_Escape);
    EXPECT_FALSE(f->wasUnloaded());

    bar->ClickItem(bar->FindItem(QStringLiteral("Email")));
    EXPECT_TRUE(bar->ItemChecked(QStringLiteral("Email")));
    EXPECT_FALSE(bar->ItemChecked(QStringLiteral("Whatsapp")));
    EXPECT_TRUE(f->DisenoEmail());
    EXPECT_FALSE(f->frameWhatsapp->Visible());
    EXPECT_EQ(cambios.last(), 0);

    // "Cerrar" in the WhatsApp layout leaves through its own exit, the result of the last send kept.
    bar->ClickItem(bar->FindItem(QStringLiteral("Whatsapp")));
    app::gResultadoEnvio = 1;
    bar->ClickItem(bar->FindItem(QStringLiteral("SALIR_50")));
    EXPECT_TRUE(f->wasUnloaded());
    EXPECT_TRUE(f->CerradoConSalir());
    EXPECT_TRUE(f->pSalir);
    EXPECT_EQ(app::gResultadoEnvio, 1);
}

TEST_F(FrmEnviarTest, EscAndTheExitButtonsLeaveAndSayHow)
{
    FrmEnviar* f = dialogo();
    uitest::showActive(*f);
    f->EnvioManual = true;
    uitest::keyClick(f->Caja(QStringLiteral("Asunto")), Qt::Key_Escape);
    EXPECT_TRUE(f->wasUnloaded());
    EXPECT_EQ(app::gResultadoEnvio, 2);
    EXPECT_TRUE(f->pSalir);
    EXPECT_FALSE(f->EnvioManual);
    EXPECT_FALSE(f->CerradoConSalir());

    f = dialogo();
    f->cmdSalir_Click();
    EXPECT_TRUE(f->wasUnloaded());
    EXPECT_TRUE(f->CerradoConSalir());
}

TEST_F(FrmEnviarTest, SendingWithoutASubjectAsksForItAndSendsNothing)
{
    int componentes = 0;
    sending::InstalarFabricaCorreo([&] {
        ++componentes;
        return std::unique_ptr<mail::ZuZirev>();
    });
    FrmEnviar* f = dialogo();
    uitest::showActive(*f);
    f->ChkAutomatico->Value(ui::vbChecked);
    f->Caja(QStringLiteral("Asunto"))->Text(QStringLiteral("   "));
    boxes.answer(ui::vbOK);
    uitest::keyClick(f->Caja(QStringLiteral("Para")), Qt::Key_F2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Debe informar el asunto del mensaje");
    EXPECT_EQ(boxes.last().title, "Aviso al operador!");
    EXPECT_EQ(boxes.last().icon, ui::vbInformation);
    EXPECT_EQ(componentes, 0);
    EXPECT_EQ(app::gResultadoEnvio, 1);
    EXPECT_FALSE(f->wasUnloaded());
    EXPECT_EQ(f->ActiveControl(), f->Caja(QStringLiteral("Asunto")));
    EXPECT_TRUE(envios().isEmpty());
}

TEST_F(FrmEnviarTest, InTheCrmProgramWhatsappIsNotOffered)
{
    data::hooks().nombrePrograma = [] { return QStringLiteral("qxcrm"); };
    FrmEnviar* f = dialogo();
    EXPECT_FALSE(f->optMetodoEnvio[1]->Enabled());
    EXPECT_FALSE(f->optMetodoEnvio[1]->Value());
    EXPECT_FALSE(f->Image1->Enabled());
    f->Unload();
    data::hooks().nombrePrograma = [] { return QStringLiteral("REPORTES"); };
    f = dialogo();
    EXPECT_TRUE(f->optMetodoEnvio[1]->Enabled());
}

TEST_F(FrmEnviarTest, AddingFilesAppendsThemToTheList)
{
    maker::DialogosDePrueba dialogos;
    const QString a = archivo(QStringLiteral("a.pdf"), "a");
    const QString b = archivo(QStringLiteral("b c.pdf"), "b");
    FrmEnviar* f = dialogo();
    dialogos.elegir(a).elegir(b).elegir(QStringLiteral("/datos/envios") + QChar(0) + QStringLiteral("x.pdf") + QChar(0) +
                                        QStringLiteral("y.pdf"));
    f->cmdBrowse_Click();
    f->cmdBrowse_Click();
    f->cmdBrowse_Click();
    EXPECT_EQ(f->txtAttach->Text(), a + ";" + b + ";/datos/envios/x.pdf;/datos/envios/y.pdf");
    ASSERT_EQ(dialogos.pedidosArchivo().size(), 3u);
    EXPECT_EQ(dialogos.pedidosArchivo()[0].titulo, "Select File Attachment(s)");
    EXPECT_TRUE(dialogos.pedidosArchivo()[0].filtro.startsWith("All Files (*.*)|*.*|HTML Files"));

    // A cancelled dialog is an error that is shown, and the list stays; silent, nothing is shown.
    dialogos.cancelarArchivo();
    boxes.answer(ui::vbOK);
    f->cmdBrowse_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Error");
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    f->pSilencioso = true;
    dialogos.cancelarArchivo();
    f->cmdBrowse_Click();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(f->txtAttach->Text(), a + ";" + b + ";/datos/envios/x.pdf;/datos/envios/y.pdf");
}

TEST_F(FrmEnviarTest, OpeningTheAttachmentGoesToTheDesktop)
{
    const QString conBlanco = archivo(QStringLiteral("Reporte anual.pdf"), "%PDF");
    FrmEnviar* f = dialogo();
    f->txtAttach->Text(conBlanco);
    f->CmdAbrir_Click();
    ASSERT_EQ(maquina.opened.size(), 1);
    EXPECT_EQ(maquina.opened.last(), QUrl::fromLocalFile(conBlanco));
}

TEST_F(FrmEnviarTest, SeveralAttachmentsAreOpenedEachAndThoseThatCannotBeAreNamed)
{
    const QString factura = archivo(QStringLiteral("1130101005_FC1.PDF"), "%PDF");
    const QString certificado = archivo(QStringLiteral("Certificado de retención.pdf"), "%PDF");
    const QString falta = QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("no-esta.pdf"));
    FrmEnviar* f = dialogo();
    f->txtAttach->Text(factura + QStringLiteral(";") + certificado + QStringLiteral(";;") + falta + QStringLiteral(";"));
    boxes.answer(ui::vbOK);
    f->CmdAbrir_Click();
    ASSERT_EQ(maquina.opened.size(), 2);
    EXPECT_EQ(maquina.opened[0], QUrl::fromLocalFile(factura));
    EXPECT_EQ(maquina.opened[1], QUrl::fromLocalFile(certificado));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("No se pudo abrir:\r\n") + falta);
    EXPECT_EQ(boxes.last().title, "Aviso al operador");

    // Nothing on the desktop opens them: each is named.
    boxes.clear();
    maquina.opened.clear();
    maquina.openSucceeds = false;
    f->txtAttach->Text(factura + QStringLiteral(";") + certificado);
    boxes.answer(ui::vbOK);
    f->CmdAbrir_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("No se pudo abrir:\r\n") + factura + QStringLiteral("\r\n") + certificado);
}

TEST_F(FrmEnviarTest, SmallHelpers)
{
    FrmEnviar* f = dialogo();
    const struct {
        QVariant color;
        const char* html;
    } colores[] = {{255, "#FF0000"}, {0, "#000000"}, {0x123456, "#563412"}, {0x1ABCDEF, "#EFCDAB"},
                   {QStringLiteral("65280"), "#00FF00"}, {-1, "#FFFFFF"}};
    for (const auto& c : colores)
        EXPECT_EQ(f->ColorARGB(c.color), c.html) << c.color.toString().toStdString();

    const QString ruta = QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("registro.txt"));
    f->crearArchivo(ruta, QStringLiteral("uno"), true);
    f->crearArchivo(ruta, QStringLiteral("dos ñ"), false);
    EXPECT_EQ(testsupport::ReadBytes(ruta), vb::EncodeCp1252(QStringLiteral("uno\r\ndos ñ\r\n")));
    f->crearArchivo(ruta, QStringLiteral("tres"), true);
    EXPECT_EQ(testsupport::ReadBytes(ruta), QByteArray("tres\r\n"));
    // A file that cannot be written is passed over.
    f->crearArchivo(QStringLiteral("/nonexistent/x.txt"), QStringLiteral("x"), true);

    f->MostrarProgreso(40);
    EXPECT_EQ(f->lblProgress->Caption(), "40%");
    f->AgregarEstado(QStringLiteral("Conectando"));
    f->AgregarEstado(QStringLiteral("Enviando"));
    EXPECT_EQ(f->lstStatus->ListCount(), 2);
    EXPECT_EQ(f->lstStatus->List(1), "Enviando");
    EXPECT_EQ(f->lstStatus->ListIndex(), -1);
}

TEST_F(FrmEnviarTest, CopyingTheWhatsappMessageShowsTheNoticeForASecond)
{
    FrmEnviar* f = dialogo();
    f->txtMensajeWhatsapp->Text(QStringLiteral("Su pedido está listo"));
    bool avisoDuranteLaEspera = false;
    maquina.onPump = [&] { avisoDuranteLaEspera = avisoDuranteLaEspera || f->lblAviso->Visible(); };
    f->CmdCopiar_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Su pedido está listo");
    EXPECT_TRUE(avisoDuranteLaEspera);
    EXPECT_FALSE(f->lblAviso->Visible());
    EXPECT_EQ(maquina.sleeps, QList<int>{1000});
}

TEST_F(FrmEnviarTest, ThePictureViewerAndTheLinkComeFromTheirModules)
{
    QStringList vistas;
    int relinks = 0;
    sending::extensionesEnvio().VerImagen = [&](const QString& imagen) { vistas << imagen; };
    sending::extensionesEnvio().ObtenerLink = [&](FrmEnviar&, QString& suc, QString&, QString&, bool& cambiar,
                                                  QString& archivo, QString&) {
        EXPECT_TRUE(cambiar);
        EXPECT_TRUE(suc.isEmpty());
        EXPECT_TRUE(archivo.isEmpty());
        ++relinks;
    };
    FrmEnviar* f = dialogo();
    f->cmdAbrirImg_Click();
    EXPECT_TRUE(vistas.isEmpty());
    f->Caja(QStringLiteral("RutaImagen"))->Text(QStringLiteral("IMAGENES/thumbs5/2024351.bmp"));
    f->imglogo_DblClick();
    EXPECT_EQ(vistas, QStringList{"IMAGENES/thumbs5/2024351.bmp"});

    f->txtfields_LostFocus(2);
    EXPECT_EQ(relinks, 0);
    f->txtfields_LostFocus(1);
    EXPECT_EQ(relinks, 1);
}

TEST_F(FrmEnviarTest, ASuccessfulSendIsLoggedAndToldUnlessThereIsReasonNotTo)
{
    const struct {
        const char* caso;
        int destinatarios;
        bool evento;
        bool silencioso;
        bool aviso;
        bool oculto;
    } casos[] = {
        {"one addressee", 1, false, false, true, false},
        {"several addressees", 3, false, false, false, false},
        {"an event of another program", 1, true, false, false, true},
        {"silent", 1, false, true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Ejecutar(QStringLiteral("DELETE FROM MA_EMAILMOV"));
        FrmEnviar* f = dialogo();
        f->Show();
        app::gDestinatarios = QStringList{QString()};
        for (int i = 0; i < c.destinatarios; ++i)
            app::gDestinatarios << QStringLiteral("d%1@example.com").arg(i);
        if (c.evento)
            f->IdEvento = QStringLiteral("EV-17");
        f->pSilencioso = c.silencioso;
        f->lblProgress->Caption(QStringLiteral("100%"));
        {
            uitest::Modals modals;
            if (c.aviso)
                avisoEnviado(modals);
            f->EnvioExitoso();
        }
        EXPECT_EQ(f->lblProgress->Caption(), "");
        EXPECT_EQ(f->isVisible(), !c.oculto);
        const auto filas = envios();
        ASSERT_EQ(filas.size(), 1);
        EXPECT_EQ(filas[0].Status, "OK");
        f->Unload();
    }
}

} // namespace
