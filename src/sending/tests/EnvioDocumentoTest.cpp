// The automatic mailing of the demo company's documents: built, printed to PDF with their layouts
// and mailed to a local SMTP server by rule or forced, with their send folder, send log and the
// failures an operator must hear of.

#include "sending/EnvioDocumento.h"
#include "sending/tests/EnvioFixture.h"

#include "app/ArchivosTemporales.h"
#include "documents/printing/EjecutorReportes.h"
#include "platform/report/DLL_Print.h"
#include "platform/report/PreviewWindow.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

using enviotest::EnvioTest;
using sending::FrmEnviar;

const QString kEstacion = QStringLiteral("ESTACION1|operador");

QString Compacto(QString t) { return t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")); }

class EnvioDocumentoTest : public EnvioTest {
protected:
    QString baseSql() const override { return demoSql(); }

    void SetUp() override
    {
        EnvioTest::SetUp();
        app::gUsuarioLogeado = QStringLiteral("ADMIN");
        app::gUsuarioAux = kEstacion;
        app::gClaveEstacion = kEstacion;
        app::gConexionReportes = QStringLiteral("DSN=") + base.name + QStringLiteral("; UID=sa; PWD=Clave#9");
        report::DLL_Print& p = report::gDllPrint();
        p.pPathSistema = carpeta();
        p.setDestino(0);
        p.FinImpresion(0);
        QDirIterator it(QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports"), QDir::Files);
        while (it.hasNext()) {
            const QString origen = it.next();
            QFile::remove(carpeta() + QFileInfo(origen).fileName());
            QFile::copy(origen, carpeta() + QFileInfo(origen).fileName());
        }
        QDir(carpetaEnvio()).removeRecursively();
        Ejecutar(QStringLiteral("DELETE FROM MA_EMAILMOV"));
        ASSERT_TRUE(servidor.start({})) << servidor.errors().toStdString();
        cfg(QStringLiteral("EMAIL_OTROSERVER"), QStringLiteral("127.0.0.1"));
        cfg(QStringLiteral("EMAIL_PUERTO"), QString::number(servidor.port()));
        ajustesCorreo(QStringLiteral("PermitirSinCifrado=SI"));
    }

    void TearDown() override
    {
        while (report::PreviewWindow* w = report::lastPreview())
            delete w;
        EnvioTest::TearDown();
    }

    static QString carpeta() { return QDir(testsupport::ProgramFolder()).absolutePath() + QLatin1Char('/'); }

    // The send folder of the fixed clock (05/03/2024 09:07:02).
    static QString carpetaEnvio()
    {
        return app::CarpetaArchivosTemporales() + QStringLiteral("E-MAILS/ENVIOS/05-03-2024/09.07.02/");
    }

    // One mailing as the suite's programs start it; what it wrote back stays in the members.
    void Enviar(const QString& cuentaDada, const QString& tcDado, const QString& id, bool forzar = false,
                const QString& fijo = {}, bool pantalla = false)
    {
        cuenta = cuentaDada;
        tc = tcDado;
        porPantalla = pantalla;
        forzarEnvio = forzar;
        sending::VerificaeMail(cuenta, tc, id, porPantalla, forzarEnvio, fijo);
    }

    void SinConfirmacion(const char* activador)
    {
        Ejecutar(QStringLiteral("UPDATE MA_EMAIL SET SinConfirmacion = 1 WHERE codigoactivador = '%1'")
                     .arg(QLatin1String(activador)));
    }

    // The text of an attachment that is a PDF, as pdftotext reads it.
    QString TextoAdjunto(const testservers::SmtpMessage& m, int i = 0)
    {
        const QString pdf = carpeta() + QStringLiteral("adjunto-recibido.pdf");
        EXPECT_TRUE(testsupport::WriteBytes(pdf, m.attachments.value(i).data));
        return Compacto(testsupport::PdfText(pdf));
    }

    testservers::SmtpServer servidor;
    QString cuenta, tc;
    bool porPantalla = false, forzarEnvio = false;
};

TEST_F(EnvioDocumentoTest, TheCustomersRuleMailsTheInvoiceAtOnceWithItsPdf)
{
    SinConfirmacion("FC,NC,ND");
    {
        uitest::Modals modals;
        avisoEnviado(modals);
        Enviar(QStringLiteral("1130101005"), QStringLiteral("FC"), QStringLiteral("000200000086A"));
    }
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    const QList<testservers::SmtpMessage> got = servidor.messages();
    ASSERT_EQ(got.size(), 1);
    const testservers::SmtpMessage& m = got[0];
    EXPECT_EQ(m.mailFrom, "administracion@delplata.example");
    // The contact of the account is not marked for payments and collections: the account's address.
    EXPECT_EQ(m.rcptTos, QStringList{"compras@la.example"});
    EXPECT_EQ(m.header("Subject"), "Comprobante electrónico(fc 000200000086a) la parrilla de nico s.r.l.");
    EXPECT_TRUE(m.text.contains(QStringLiteral("Estimado cliente: adjuntamos el comprobante electrónico.")));
    ASSERT_EQ(m.attachments.size(), 1);
    EXPECT_EQ(m.attachments[0].filename, "1130101005_FC1.PDF");
    EXPECT_EQ(m.attachments[0].contentType, "application/pdf");
    const QString texto = TextoAdjunto(m);
    for (const char* e : {"FACTURA", "Nº 0002-00000086", "Aceite de girasol 1,5 l caja x 12", "TOTAL $ 9.337.185,67",
                          "Son: nueve millones trescientos treinta y siete mil", "CAE Nº 75250929000413"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << texto.toStdString();

    // The send folder keeps the saved report and the PDF; the HTML run is gone.
    EXPECT_TRUE(QFileInfo(carpetaEnvio() + QStringLiteral("1130101005_FC1.RPT")).isFile());
    EXPECT_TRUE(QFileInfo(carpetaEnvio() + QStringLiteral("1130101005_FC1.PDF")).isFile());
    EXPECT_FALSE(QFileInfo::exists(carpetaEnvio() + QStringLiteral("1130101005_FC.htm")));
    EXPECT_EQ(QFileInfo(carpetaEnvio()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    const auto filas = envios();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].Status, "OK");
    EXPECT_EQ(filas[0].TC, "FC");
    EXPECT_EQ(filas[0].IdComprobante, "000200000086A");
    EXPECT_EQ(filas[0].Cuenta, "1130101005");
    EXPECT_EQ(filas[0].Adjunto, carpetaEnvio() + QStringLiteral("1130101005_FC1.PDF"));
    EXPECT_FALSE(sending::FrmEnviarCompartido().exists());
}

TEST_F(EnvioDocumentoTest, ARuleThatAsksForConfirmationShowsTheReceiptReadyToSend)
{
    bool mostrado = false;
    {
        uitest::Modals modals;
        modals.expect<FrmEnviar>([&](FrmEnviar& f) {
            mostrado = true;
            EXPECT_EQ(f.Caja(QStringLiteral("De"))->Text(), "administracion@delplata.example");
            EXPECT_EQ(f.Caja(QStringLiteral("Para"))->Text(), "graciela@supermercados.example");
            EXPECT_EQ(f.Caja(QStringLiteral("Asunto"))->Text(),
                      "Recibo de cobranza(CB 000100000004X) Supermercados La Estrella S.A.");
            EXPECT_TRUE(f.txtAttach->Text().endsWith(QStringLiteral("/1130101001_CB1.PDF"))) << f.txtAttach->Text().toStdString();
            EXPECT_EQ(f.archAdjunto, f.txtAttach->Text());
            EXPECT_EQ(f.txtParaWhatsapp->Text(), "+54 9 11 5123-2071");
            EXPECT_FALSE(f.WebBrowser1->Visible());
            f.cmdSend_Click();
        });
        avisoEnviado(modals);
        Enviar(QStringLiteral("1130101001"), QStringLiteral("CB"), QStringLiteral("000100000004X"));
    }
    EXPECT_TRUE(mostrado);
    const QList<testservers::SmtpMessage> got = servidor.messages();
    ASSERT_EQ(got.size(), 1);
    ASSERT_EQ(got[0].attachments.size(), 1);
    const QString texto = TextoAdjunto(got[0]);
    for (const char* e : {"RECIBO", "Recibimos de: Supermercados La Estrella S.A.", "FC-000100000001A",
                          "Retenciones sufridas: Ganancias $ 0,00 - IVA $ 297.965,67 - Ingresos brutos $ 212.343,35",
                          "Valores recibidos $ 16.614.154,72", "Son: Dieciseis Millones"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << texto.toStdString();
}

TEST_F(EnvioDocumentoTest, AForcedMailingGoesToTheGivenAddressWithTheDocumentsOwnSubject)
{
    // Last left through the send button with "ENVIO AUTOMATICO" ticked: no confirmation.
    app::gResultadoEnvio = 1;
    {
        uitest::Modals modals;
        avisoEnviado(modals);
        Enviar(QStringLiteral("1130101003"), QStringLiteral("NC"), QStringLiteral("000100000008A"), true,
               QStringLiteral("compras@patagonica.example"));
    }
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(porPantalla);
    const QList<testservers::SmtpMessage> got = servidor.messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].rcptTos, QStringList{"compras@patagonica.example"});
    EXPECT_EQ(got[0].header("Subject"), "Nc 000100000008a distribuidora patagónica s.a.");
    ASSERT_EQ(got[0].attachments.size(), 1);
    EXPECT_EQ(got[0].attachments[0].filename, "1130101003_NC1.PDF");
    const QString texto = TextoAdjunto(got[0]);
    for (const char* e : {"NOTA DE CRÉDITO", "Dólares estadounidenses", "TOTAL u$s 824,01", "CAE Nº 75250929000414"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << texto.toStdString();

    // Left last through its exit button: the same mailing is shown for confirmation.
    app::gResultadoEnvio = 2;
    bool mostrado = false;
    {
        uitest::Modals modals;
        modals.expect<FrmEnviar>([&](FrmEnviar& f) {
            mostrado = true;
            EXPECT_TRUE(f.txtAttach->Text().endsWith(QStringLiteral("1130101003_NC1.PDF")));
            f.cmdExit_Click();
        });
        Enviar(QStringLiteral("1130101003"), QStringLiteral("NC"), QStringLiteral("000100000008A"), true,
               QStringLiteral("compras@patagonica.example"));
    }
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(servidor.messages().size(), 1);
}

TEST_F(EnvioDocumentoTest, ACustomerWithoutAnAddressGetsNoMailAndTheOperatorHearsOfIt)
{
    const QString id = base.scalar(QStringLiteral("SELECT IDCOMPROBANTE FROM MV_CPTE WHERE TC = 'FC' AND CUENTA = '1130101008' "
                                                  "ORDER BY ID LIMIT 1"));
    ASSERT_FALSE(id.isEmpty());
    app::gResultadoEnvio = 1;
    boxes.answer(ui::vbOK);
    Enviar(QStringLiteral("1130101008"), QStringLiteral("FC"), id, true);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("No se ha podido agregar los destinatarios")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(servidor.messages().isEmpty());
    // The document was made all the same.
    EXPECT_TRUE(QFileInfo(carpetaEnvio() + QStringLiteral("1130101008_FC1.PDF")).isFile());
}

TEST_F(EnvioDocumentoTest, AnExportThatFailsAttachesNothingAndSaysSo)
{
    SinConfirmacion("FC,NC,ND");
    // Something already stands where the PDF should go.
    QDir().mkpath(carpetaEnvio() + QStringLiteral("1130101005_FC1.PDF"));
    QStringList textos;
    const auto responder = [&](const ui::RecordedBox& b) {
        textos << b.text;
        return b.text.startsWith(QStringLiteral("Ha ocurrido el siguiente error al intentar exportar")) ? ui::vbIgnore : ui::vbOK;
    };
    boxes.answerWith(responder).answerWith(responder);
    Enviar(QStringLiteral("1130101005"), QStringLiteral("FC"), QStringLiteral("000200000086A"));
    ASSERT_EQ(textos.size(), 2) << textos.join('|').toStdString();
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral("Ha ocurrido el siguiente error al intentar exportar el Archivo ")));
    EXPECT_EQ(textos[1], QStringLiteral("No se pudo preparar el archivo del comprobante FC 000200000086A para adjuntarlo "
                                        "(1130101005_FC1.PDF). El correo no se envió."));
    EXPECT_TRUE(servidor.messages().isEmpty());
    const auto filas = envios();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].Status, "ERROR AL ENVIAR: ");
    EXPECT_EQ(filas[0].Adjunto, "");
    EXPECT_EQ(filas[0].IdComprobante, "000200000086A");
}

TEST_F(EnvioDocumentoTest, ADocumentWhoseRowsCannotBeBuiltIsNotPrintedNorMailed)
{
    SinConfirmacion("FC,NC,ND");
    base.exec(QStringLiteral("CREATE TRIGGER sin_lugar BEFORE INSERT ON AUX_MV_CPTE WHEN NEW.TIPO = 'IN' "
                             "BEGIN SELECT RAISE(ABORT, 'sin lugar para los renglones'); END;"));
    QStringList textos;
    const auto responder = [&](const ui::RecordedBox& b) {
        textos << b.text;
        return b.text.contains(QStringLiteral("sin lugar")) ? ui::vbAbort : ui::vbOK;
    };
    boxes.answerWith(responder).answerWith(responder);
    Enviar(QStringLiteral("1130101005"), QStringLiteral("FC"), QStringLiteral("000200000086A"));
    ASSERT_EQ(textos.size(), 2) << textos.join('|').toStdString();
    EXPECT_TRUE(textos[0].contains(QStringLiteral("sin lugar para los renglones")));
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("No se pudo preparar el archivo del comprobante FC 000200000086A")));
    // Nothing was printed: no file of the document in the send folder.
    EXPECT_TRUE(QDir(carpetaEnvio()).entryList(QDir::Files).isEmpty()) << QDir(carpetaEnvio()).entryList().join('|').toStdString();
    EXPECT_TRUE(servidor.messages().isEmpty());
}

TEST_F(EnvioDocumentoTest, OnTheScreenTheDocumentIsPreviewedAndNothingGoes)
{
    Enviar(QStringLiteral("1130101005"), QStringLiteral("FC"), QStringLiteral("000200000086A"), false, {}, true);
    EXPECT_NE(report::lastPreview(), nullptr);
    EXPECT_TRUE(servidor.messages().isEmpty());
    EXPECT_TRUE(envios().isEmpty());
    EXPECT_TRUE(sending::FrmEnviarCompartido().exists());

    // A type no rule names sends nothing either, and the dialog is unloaded.
    while (report::PreviewWindow* w = report::lastPreview())
        delete w;
    sending::FrmEnviarCompartido().reset();
    Enviar(QStringLiteral("1130101005"), QStringLiteral("OT"), QStringLiteral("000100000001X"));
    EXPECT_EQ(report::lastPreview(), nullptr);
    EXPECT_TRUE(servidor.messages().isEmpty());
    EXPECT_FALSE(sending::FrmEnviarCompartido().exists());
}

TEST_F(EnvioDocumentoTest, APaymentOrderGoesWithItsWithholdingCertificate)
{
    const QList<QVariantList> pagos = Filas(QStringLiteral(
        "SELECT IDCOMPROBANTE, CUENTA, RETGAN_IMPORTE FROM MV_CPTE WHERE TC = 'OPG' AND RETGAN_IMPORTE > 0 ORDER BY ID LIMIT 1"));
    ASSERT_EQ(pagos.size(), 1);
    const QString id = pagos[0][0].toString();
    const QString proveedor = pagos[0][1].toString();
    // The income-tax withholding made on the supplier's line of the payment.
    Ejecutar(QStringLiteral("UPDATE MV_ASIENTOS SET LIVA_Ret_Ganancias = %1 WHERE TC = 'OPG' AND SUCURSAL || NUMERO || LETRA = '%2' "
                            "AND CUENTA = '%3'")
                 .arg(pagos[0][2].toString(), id, proveedor));
    Ejecutar(QStringLiteral("INSERT INTO MA_CONTACTOS (email, CuentaRel, mailPGCB) VALUES ('pagos@proveedor.example', '%1', 1)")
                 .arg(proveedor));
    app::gResultadoEnvio = 1;
    {
        uitest::Modals modals;
        avisoEnviado(modals);
        Enviar(proveedor, QStringLiteral("OPG"), id, true);
    }
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    const QList<testservers::SmtpMessage> got = servidor.messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].rcptTos, QStringList{"pagos@proveedor.example"});
    ASSERT_EQ(got[0].attachments.size(), 2);
    EXPECT_EQ(got[0].attachments[0].filename, proveedor + QStringLiteral("_OPG1.PDF"));
    EXPECT_EQ(got[0].attachments[1].filename, proveedor + QStringLiteral("_GAN1.PDF"));
    EXPECT_TRUE(TextoAdjunto(got[0]).contains(QStringLiteral("ORDEN DE PAGO")));
    EXPECT_EQ(envios().value(0).Adjunto, carpetaEnvio() + proveedor + QStringLiteral("_OPG1.PDF;") + carpetaEnvio() + proveedor
                                             + QStringLiteral("_GAN1.PDF"));
}

TEST(NombresDeArchivo, FromTheEndOfAWebAddress)
{
    const struct {
        const char* valor;
        bool forzar;
        const char* resultado;
        const char* decodificado;
    } casos[] = {
        {"Informe%20Final.pdf", false, "Informe_Final.pdf", "Informe Final.pdf"},
        {"100%25", false, "100%", "100%"},
        {"a+b", true, "a_b", "a b"},
        {"a+b", false, "a+b", "a+b"},
        {"x%00y", false, "x%y", "x%y"},
        {"x%2Fy", false, "x\\y", "x\\y"},
        {"Caf%C3%A9", false, "Caf\u00C3\u00A9", "Caf\u00C3\u00A9"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        QString valor = QString::fromUtf8(c.valor);
        EXPECT_EQ(sending::GetStringFile(valor, c.forzar), QString::fromUtf8(c.resultado));
        EXPECT_EQ(valor, QString::fromUtf8(c.decodificado));
    }
    QString malo = QStringLiteral("50%zz");
    try {
        sending::GetStringFile(malo);
        ADD_FAILURE() << "se leyó";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 13);
    }
    EXPECT_EQ(sending::NombreArchivoDeUrl(QStringLiteral("https://docs.example/Clientes/1130101001/Lista%20de+precios.pdf")).toString(),
              QStringLiteral("Lista_de_precios.pdf"));
    EXPECT_EQ(sending::NombreArchivoDeUrl(QStringLiteral("sin-barra.pdf")).toString(), QString());
}

} // namespace
