#include "sending/tests/WebFixture.h"

#include "sending/CanalWhatsapp.h"
#include "sending/LinksDocumento.h"

#include "controls/UtilNet.h"
#include "platform/ui/Keys.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

using enviotest::WebTest;
using sending::FrmEnviar;

class CanalWhatsappTest : public WebTest {
protected:
    // The dialog loaded with a subject and a message, shown as the operator sees it.
    FrmEnviar* preparado(const QString& mensaje = QStringLiteral("Adjunto la factura."),
                         const QString& asunto = QStringLiteral("Factura FC 0001-00000123"))
    {
        FrmEnviar* f = dialogo();
        uitest::showActive(*f);
        f->Caja(QStringLiteral("Mensaje"))->Text(mensaje);
        f->Caja(QStringLiteral("Asunto"))->Text(asunto);
        return f;
    }

    static void aWhatsapp(FrmEnviar* f) { f->UtilNet1->ClickItem(f->UtilNet1->FindItem(QStringLiteral("Whatsapp"))); }
    static void aEmail(FrmEnviar* f) { f->UtilNet1->ClickItem(f->UtilNet1->FindItem(QStringLiteral("Email"))); }

    QString publicado(int i) const { return servidor.requests().value(i).query.value("ruta_destino").toString(); }
};

TEST_F(CanalWhatsappTest, TheWhatsappLayoutPublishesTheAttachmentAndComposesTheMessage)
{
    const QString pdf = archivo(QStringLiteral("140509.PDF"), "%PDF-1.4 factura");
    FrmEnviar* f = preparado();
    f->txtAttach->Text(pdf);
    f->TC = QStringLiteral("FC");
    f->IdComprobante = QStringLiteral("123");
    bool esperaALaVista = false;
    maquina.onPump = [&] { esperaALaVista = esperaALaVista || f->frmEspera->Visible(); };

    aWhatsapp(f);
    EXPECT_EQ(f->Caption(), "Formulario Envio de Whatsapp");
    EXPECT_DOUBLE_EQ(f->Height(), 10635);
    EXPECT_TRUE(f->frameWhatsapp->Visible());
    EXPECT_FALSE(f->Frame5[0]->Visible());
    EXPECT_FALSE(f->Frame3->Visible());
    EXPECT_FALSE(f->Frame4->Visible());
    EXPECT_FALSE(f->cmdSend->Visible());
    EXPECT_FALSE(f->cmdExit->Visible());
    EXPECT_TRUE(esperaALaVista);
    EXPECT_FALSE(f->frmEspera->Visible());
    EXPECT_EQ(f->archAdjunto, pdf);
    ASSERT_EQ(servidor.requests().size(), 1);
    EXPECT_EQ(publicado(0), "/Clientes/77/202403/FC123_20240305090702.PDF");
    EXPECT_TRUE(servidor.requests()[0].parts.value(0).data == "%PDF-1.4 factura");
    const QString link = this->link(QStringLiteral("/Clientes/77/202403/FC123_20240305090702.PDF"));
    EXPECT_EQ(f->UltimoLink, link);
    const QString mensaje = QStringLiteral("Adjunto la factura.\r\n \r\n\r\nFactura FC 0001-00000123\r\n\r\n"
                                           "Link del documento : ") +
                            link + QStringLiteral("\r\n");
    EXPECT_EQ(f->TextoWhatsapp(), mensaje);

    // F2 sends by WhatsApp here, and Esc does nothing.
    boxes.answer(ui::vbOK);
    f->txtParaWhatsapp->Text(QString());
    uitest::keyClick(f->txtMensajeWhatsapp, Qt::Key_F2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Debe informar el número de contacto");
    uitest::keyClick(f->txtMensajeWhatsapp, Qt::Key_Escape);
    EXPECT_FALSE(f->wasUnloaded());

    aEmail(f);
    EXPECT_EQ(f->Caption(), "Formulario Envio de eMail");
    EXPECT_DOUBLE_EQ(f->Height(), 10635);
    EXPECT_FALSE(f->frameWhatsapp->Visible());
    EXPECT_TRUE(f->Frame5[0]->Visible());
    EXPECT_TRUE(f->Frame3->Visible());
    EXPECT_TRUE(f->Frame4->Visible());
    EXPECT_TRUE(f->cmdSend->Visible());
    EXPECT_TRUE(f->cmdExit->Visible());

    // Back to WhatsApp: the same attachment keeps its link and is not published again.
    aWhatsapp(f);
    EXPECT_EQ(servidor.requests().size(), 1);
    EXPECT_EQ(f->TextoWhatsapp(), mensaje);
}

TEST_F(CanalWhatsappTest, TheAttachmentsNamesOnTheServer)
{
    const QString a = archivo(QStringLiteral("a.pdf"), "a");
    const QString b = archivo(QStringLiteral("b.jpg"), "b");
    const QString hoja = archivo(QStringLiteral("saldos.xls"), "x");

    // One file without a document type: the day's name, PDF or HTML by its path.
    FrmEnviar* f = preparado(QString(), QStringLiteral("Saldos"));
    f->txtAttach->Text(hoja);
    aWhatsapp(f);
    EXPECT_EQ(publicado(0), "/Clientes/77/202403/20240305_20240305090702.HTML");
    f->Unload();

    // Several: each by its place in the list, the links last file first; a failed one keeps its
    // text in the list and is published again next time.
    f = preparado(QString(), QStringLiteral("Saldos"));
    f->archAdjunto = a + QStringLiteral(";") + b;
    aWhatsapp(f);
    ASSERT_EQ(servidor.requests().size(), 3);
    EXPECT_EQ(publicado(1), "/Clientes/77/202403/20240305_0_20240305090702.PDF");
    EXPECT_EQ(publicado(2), "/Clientes/77/202403/20240305_1_20240305090702.PDF");
    const QString linkA = link(QStringLiteral("/Clientes/77/202403/20240305_0_20240305090702.PDF"));
    const QString linkB = link(QStringLiteral("/Clientes/77/202403/20240305_1_20240305090702.PDF"));
    EXPECT_EQ(f->UltimoLink, "\r\n" + linkB + "\r\n" + linkA + "\r\n\r\n");
    EXPECT_EQ(f->TextoWhatsapp(),
              "\r\nSaldos\r\n\r\nLink del documento : \r\n" + linkB + "\r\n" + linkA + "\r\n\r\n\r\n");

    aEmail(f);
    servidor.answer(500, "Sin espacio");
    f->archAdjunto = a;
    boxes.answer(ui::vbOK);
    aWhatsapp(f);
    EXPECT_EQ(f->UltimoLink, "** Error al subir el archivo 20240305_20240305090702.PDF");
    EXPECT_TRUE(f->TextoWhatsapp().endsWith("Link del documento : ** Error al subir el archivo 20240305_20240305090702.PDF\r\n"));
    aEmail(f);
    servidor.answer(200, "OK");
    aWhatsapp(f);
    EXPECT_EQ(servidor.requests().size(), 5);
    EXPECT_EQ(f->UltimoLink, link(QStringLiteral("/Clientes/77/202403/20240305_20240305090702.PDF")));
}

TEST_F(CanalWhatsappTest, TheMessageTakesTheMailTextWithoutItsAnchors)
{
    const QString propuesta = QStringLiteral("LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI");
    const struct {
        const char* caso;
        QString mensaje;
        QString asunto;
        QString esperado;
    } casos[] = {
        {"plain", QStringLiteral("Hola"), QStringLiteral("  Balance  "), QStringLiteral("Hola\r\n \r\n\r\nBalance\r\n")},
        {"blank", QStringLiteral("   "), QStringLiteral("Balance"), QStringLiteral("\r\nBalance\r\n")},
        {"a cash balance is dropped", QStringLiteral("saldo consolidado de caja al 31/12"), QStringLiteral("Caja"),
         QStringLiteral("\r\nCaja\r\n")},
        {"the budget anchor becomes text",
         QStringLiteral("Estimado:\r\n<a href='https://portal/x?id=1'> '") + propuesta + QStringLiteral("' </a>."),
         QStringLiteral("Presupuesto 12"),
         QStringLiteral("Estimado:\r\nhttps://portal/x?id=1\r\n") + propuesta +
             QStringLiteral("\r\n \r\n\r\nPresupuesto 12\r\n")},
        {"any case", QStringLiteral("<A HREF='u'>texto</A>."), QStringLiteral("S"),
         QStringLiteral("utexto\r\n \r\n\r\nS\r\n")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        FrmEnviar* f = preparado(c.mensaje, c.asunto);
        aWhatsapp(f);
        EXPECT_EQ(f->TextoWhatsapp(), c.esperado);
        EXPECT_TRUE(servidor.requests().isEmpty());
        f->Unload();
    }
}

TEST_F(CanalWhatsappTest, SendingOpensWhatsappWebWithTheMessageAndLogsIt)
{
    app::gUsuarioLogeado = QStringLiteral("ADMIN");
    const struct {
        const char* telefono;
        const char* texto;
        const char* direccion;
        const char* para;  // as the send log keeps it
    } casos[] = {
        {"+54 9 11-1234/5678", "Hola mundo", "https://web.whatsapp.com/send?phone=%2B5491112345678&text=Hola%20mundo",
         "+5491112345678"},
        {"11 1234 5678", "Línea 1\r\nLínea 2\r\n",
         "https://web.whatsapp.com/send?phone=%2B5491112345678&text=L%C3%ADnea%201%0AL%C3%ADnea%202%0A", "1112345678"},
        {"0351 456-7890", "Pedido #12 & 13 + IVA = $1.500,50",
         "https://web.whatsapp.com/send?phone=%2B5493514567890"
         "&text=Pedido%20%2312%20%26%2013%20%2B%20IVA%20%3D%20%241.500%2C50",
         "03514567890"},
        {"+54 11 4000-1234", "¿Recibió el presupuesto? Saludos, Ñandú S.R.L.",
         "https://web.whatsapp.com/send?phone=%2B5491140001234"
         "&text=%C2%BFRecibi%C3%B3%20el%20presupuesto%3F%20Saludos%2C%20%C3%91and%C3%BA%20S.R.L.",
         "+541140001234"},
        {"0054 9 11 4000 1234", "a/b?c=d", "https://web.whatsapp.com/send?phone=%2B5491140001234&text=a%2Fb%3Fc%3Dd",
         "005491140001234"},
        {"54 11 4000 1234", "x", "https://web.whatsapp.com/send?phone=%2B5491140001234&text=x", "541140001234"},
        {"+598 99 123 456", "Hola", "https://web.whatsapp.com/send?phone=%2B59899123456&text=Hola", "+59899123456"},
        {"(011) 4000.1234", "Hola", "https://web.whatsapp.com/send?phone=%2B5491140001234&text=Hola", "(011)4000.1234"},
    };
    FrmEnviar* f = preparado();
    aWhatsapp(f);
    f->TC = QStringLiteral("FC");
    f->IdComprobante = QStringLiteral("0001000001234");
    f->Cuenta = QStringLiteral("4310102001");
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.telefono);
        f->pSalir = false;
        f->txtParaWhatsapp->Text(QString::fromUtf8(c.telefono));
        f->txtMensajeWhatsapp->Text(QString::fromUtf8(c.texto));
        uitest::keyClick(f->txtParaWhatsapp, Qt::Key_F2);
        ASSERT_EQ(maquina.opened.size(), ++n);
        EXPECT_EQ(maquina.opened.last().toEncoded(), QByteArray(c.direccion));
        EXPECT_TRUE(f->pSalir);
        const auto filas = envios();
        ASSERT_EQ(filas.size(), n);
        const enviotest::FilaEnvio& r = filas.last();
        EXPECT_EQ(r.De, "ADMIN");
        EXPECT_EQ(r.Para, QString::fromUtf8(c.para));
        EXPECT_EQ(r.Asunto, "Enviado Via Whatsapp");
        EXPECT_EQ(r.Mensaje, QString::fromUtf8(c.texto));
        EXPECT_EQ(r.Adjunto, "");
        EXPECT_EQ(r.CodigoActivador, "");
        EXPECT_EQ(r.Usuario, "ADMIN");
        EXPECT_EQ(r.TC, "FC");
        EXPECT_EQ(r.IdComprobante, "0001000001234");
        EXPECT_EQ(r.Status, "OK");
        EXPECT_EQ(r.Cuenta, "4310102001");
        EXPECT_EQ(r.CuentaEmail, "Whatsapp");
        EXPECT_EQ(r.Tipo, "E");
        EXPECT_EQ(r.FechaHora.left(10), "2024-03-05");
    }
    EXPECT_FALSE(f->wasUnloaded());
}

TEST_F(CanalWhatsappTest, NothingIsSentWithoutANumberAMessageOrABrowser)
{
    const struct {
        const char* caso;
        const char* telefono;
        const char* texto;
        const char* aviso;
        int icono;
    } casos[] = {
        {"no number", "   ", "Hola", "Debe informar el número de contacto", ui::vbInformation},
        {"no digits", "sin número", "Hola", "Debe informar el número de contacto", ui::vbInformation},
        {"no text", "11 1234 5678", " \r\n ", "Debe informar el mensaje a enviar", ui::vbInformation},
        {"no browser", "11 1234 5678", "Hola",
         "No se pudo abrir WhatsApp Web en el navegador. Puede copiar el mensaje y enviarlo desde WhatsApp.",
         ui::vbExclamation},
    };
    FrmEnviar* f = preparado();
    aWhatsapp(f);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        maquina.openSucceeds = QLatin1String(c.caso) != QLatin1String("no browser");
        f->txtParaWhatsapp->Text(QString::fromUtf8(c.telefono));
        f->txtMensajeWhatsapp->Text(QString::fromUtf8(c.texto));
        boxes.clear();
        boxes.answer(ui::vbOK);
        f->cmdEnviarWhatsapp->Click();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.aviso));
        EXPECT_EQ(boxes.last().title, "Aviso");
        EXPECT_EQ(boxes.last().icon, c.icono);
        EXPECT_TRUE(envios().isEmpty());
        EXPECT_FALSE(f->pSalir);
    }
    EXPECT_EQ(maquina.opened.size(), 1);
}

TEST_F(CanalWhatsappTest, ThePhoneNumbers)
{
    const struct {
        const char* telefono;
        const char* numero;
    } casos[] = {
        {"+54 9 11-1234/5678", "+5491112345678"}, {"11 1234 5678", "+5491112345678"},
        {"5491112345678", "+5491112345678"},      {"011 4000-1234", "+5491140001234"},
        {"+54 11 4000 1234", "+5491140001234"},   {"0054 11 4000 1234", "+5491140001234"},
        {"+1 (555) 010-9999", "+15550109999"},    {"00 598 99 123 456", "+59899123456"},
        {"\t351 456 7890\x01", "+5493514567890"}, {"", ""},
        {"---", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(sending::NumeroWhatsapp(QString::fromUtf8(c.telefono)), QString::fromLatin1(c.numero)) << c.telefono;
}

} // namespace

namespace {

// The program as shipped: a report dialog's "Mensaje" opens the send dialog, whose WhatsApp
// layout publishes the report on the document server: the module's channels are installed at
// start-up.
class ProgramaWhatsappTest : public enviotest::WebTest {};

TEST_F(ProgramaWhatsappTest, TheInstallFunctionFillsEveryChannel)
{
    sending::extensionesEnvio() = sending::ExtensionesEnvio{};
    sending::comprobantesLink() = sending::ComprobantesLink{};
    sending::InstalarEnvio();
    const sending::ExtensionesEnvio& e = sending::extensionesEnvio();
    EXPECT_TRUE(e.optMetodoEnvio_Click);
    EXPECT_TRUE(e.cmdEnviarWhatsapp_Click);
    EXPECT_TRUE(e.CmdBuscar_Click);
    EXPECT_TRUE(e.cmdPegar_Click);
    EXPECT_TRUE(e.uploadAdjuntoWeb);
    EXPECT_TRUE(e.ObtenerLink);
    EXPECT_TRUE(e.VerImagen);
    EXPECT_TRUE(sending::comprobantesLink().GenerarDatos);
    EXPECT_TRUE(sending::comprobantesLink().Imprimir);
}

TEST_F(ProgramaWhatsappTest, TheProgramSwitchesToWhatsappAndPublishesTheReport)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString guion = dir.filePath(QStringLiteral("guion.txt"));
    const QString registro = dir.filePath(QStringLiteral("guion.log"));
    QDir().mkpath(QStringLiteral(REPORTES_BINARY_DIR "/screenshots"));
    EXPECT_TRUE(testsupport::WriteBytes(guion,
                                        "wait \"Bienes de Uso\" 30\n"
                                        "press COMPARTIR\n"
                                        "wait \"Formulario Envio de eMail\" 30\n"
                                        "press Whatsapp\n"
                                        "wait \"Formulario Envio de Whatsapp\" 30\n"
                                        // The caption changes before the publication ends.
                                        "sleep 1500\n"
                                        "shot " REPORTES_BINARY_DIR "/screenshots/FrmEnviar_whatsapp_programa.png\n"
                                        "press SALIR_50\n"));
    QProcess programa;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("REPORTES_GUION"), guion);
    env.insert(QStringLiteral("REPORTES_GUION_LOG"), registro);
    programa.setProcessEnvironment(env);
    programa.setProgram(QStringLiteral(REPORTES_BINARY_DIR "/bin/reportes"));
    programa.setArguments({QStringLiteral("kbzu@ ;@Menu=RP_BIENES;@Server=sqlite:;@DbName=") + base.name +
                           QStringLiteral(";@Usuario=sa;@Password=Clave#9;@UsuarioLogeado=ADMIN;")});
    programa.start();
    ASSERT_TRUE(programa.waitForStarted(10000));
    QString log;
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < 90000) {
        log = testsupport::ReadText(registro);
        if (log.contains(QLatin1String("\nend")) || log.contains(QLatin1String("failed")) ||
            programa.state() == QProcess::NotRunning)
            break;
        programa.waitForFinished(200);
    }
    programa.kill();
    programa.waitForFinished(10000);

    EXPECT_TRUE(log.contains(QLatin1String("\nend"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("current \"Formulario Envio de Whatsapp\""))) << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("box "))) << log.toStdString();
    const auto pedidos = servidor.requests();
    ASSERT_EQ(pedidos.size(), 1) << log.toStdString();
    const QString destino = pedidos[0].query.value("ruta_destino").toString();
    EXPECT_TRUE(destino.startsWith(QLatin1String("/Clientes/77/")) && destino.endsWith(QLatin1String(".PDF")))
        << destino.toStdString();
    EXPECT_TRUE(pedidos[0].parts.value(0).data.startsWith("%PDF"));
}

} // namespace
