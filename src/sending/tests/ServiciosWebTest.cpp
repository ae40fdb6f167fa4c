#include "sending/tests/WebFixture.h"

namespace {

using enviotest::WebTest;
using sending::FrmEnviar;

class ServiciosWebTest : public WebTest {
protected:
    struct Publicacion {
        QString nombre;
        QString ext;
        bool mantener;
    };

    // Publishes a file with the given naming and returns what uploadAdjuntoWeb left.
    Publicacion publicar(FrmEnviar* f, QString archivo, QString nombre, QString ext, bool mantener = false,
                         bool contrato = false, bool presupuesto = false)
    {
        f->uploadAdjuntoWeb(archivo, nombre, ext, mantener, contrato, presupuesto);
        return {nombre, ext, mantener};
    }
};

TEST_F(ServiciosWebTest, TheShippedSettingsNameTheServicesAndTheBuildCopiesThem)
{
    const QString fuente = QStringLiteral(REPORTES_SOURCE_DIR "/resources/sending/servicios_web.ini");
    const QString copia = QStringLiteral(REPORTES_BINARY_DIR "/bin/servicios_web.ini");
    ASSERT_TRUE(QFileInfo::exists(copia));
    EXPECT_EQ(testsupport::ReadBytes(copia), testsupport::ReadBytes(fuente));

    QFile::remove(QDir(testsupport::ProgramFolder()).filePath(sending::ArchivoServiciosWeb()));
    ASSERT_TRUE(QFile::copy(fuente, QDir(testsupport::ProgramFolder()).filePath(sending::ArchivoServiciosWeb())));
    const sending::AjustesWeb a = sending::LeerAjustesWeb();
    EXPECT_EQ(a.hostDocumentos, "documentos.tobrekplus.example");
    EXPECT_EQ(a.paginaSubida, "/uploadvb6.aspx");
    EXPECT_EQ(a.carpetaClientes, "/Clientes/");
    EXPECT_EQ(a.clienteFTP, "zoror.exe");
    EXPECT_EQ(a.hostPortal, "portal.tobrekplus.example");
    EXPECT_EQ(a.paginaPresupuesto, "/ac/budget_file");
    EXPECT_EQ(a.hostWhatsapp, "web.whatsapp.com");
    EXPECT_EQ(a.rutaWhatsapp, "/send");
    EXPECT_EQ(a.archivoCA, "");
    EXPECT_EQ(a.segundosConexion, 30);
    EXPECT_EQ(a.segundosSinRespuesta, 120);
}

TEST_F(ServiciosWebTest, APublishedFileArrivesWholeAndLeavesItsLink)
{
    QByteArray datos("%PDF-1.4\r\n");
    for (int i = 0; i < 256; ++i)
        datos += static_cast<char>(i);
    const QString pdf = archivo(QStringLiteral("Balance ñ.pdf"), datos);
    FrmEnviar* f = dialogo();
    const Publicacion p = publicar(f, pdf, QStringLiteral("FC123"), QStringLiteral(".PDF"));
    EXPECT_EQ(p.ext, "PDF");
    EXPECT_EQ(f->UltimoLink, link(QStringLiteral("/Clientes/77/202403/FC123_20240305090702.PDF")));
    // The declared result stays empty: the outcome is in UltimoLink.
    QString a = pdf, b, c;
    bool x = false, y = false, z = false;
    EXPECT_EQ(f->uploadAdjuntoWeb(a, b, c, x, y, z), QString());

    const auto pedidos = servidor.requests();
    ASSERT_EQ(pedidos.size(), 2);
    const testservers::HttpsRequest& r = pedidos[0];
    EXPECT_EQ(r.path, "/uploadvb6.aspx");
    EXPECT_EQ(r.rawQuery, "ruta_destino=%2FClientes%2F77%2F202403%2FFC123_20240305090702.PDF");
    EXPECT_TRUE(r.header("Content-Type").startsWith("multipart/form-data; boundary=" + QString(27, QLatin1Char('-'))));
    EXPECT_EQ(r.header("Cache-Control"), "no-cache");
    ASSERT_EQ(r.parts.size(), 1);
    EXPECT_EQ(r.parts[0].name, "archivo");
    EXPECT_EQ(r.parts[0].contentType, "application/octet-stream");
    EXPECT_TRUE(r.parts[0].data == datos);
    // The head names the file in the ANSI code page, as the server reads it.
    EXPECT_TRUE(r.body.contains("filename=\"Balance \xF1.pdf\"\r\n"));
    // Each upload has a boundary of its own.
    EXPECT_NE(r.header("Content-Type"), pedidos[1].header("Content-Type"));
    EXPECT_EQ(pedidos[1].query.value("ruta_destino").toString(), "/Clientes/77/202403/DOCUMENTO_TMP_20240305090702.");
}

TEST_F(ServiciosWebTest, ThePublishedNameAndFolder)
{
    const QString pdf = archivo(QStringLiteral("a.pdf"), "%PDF");
    const QString html = archivo(QStringLiteral("Informe.HTML"), "<html></html>");
    const QString css = archivo(QStringLiteral("Style_CtrlDIFF.css"), "td {}");
    const struct {
        const char* caso;
        QString archivo;
        const char* nombre;
        const char* ext;
        bool mantener, contrato, presupuesto;
        const char* destino;       // as the server stores it
        const char* enlace;        // the link's path
        const char* nombreDespues;
        const char* extDespues;
        bool mantenerDespues;
    } casos[] = {
        {"dated", pdf, "FC123", "PDF", false, false, false, "/Clientes/77/202403/FC123_20240305090702.PDF",
         "/Clientes/77/202403/FC123_20240305090702.PDF", "FC123", "PDF", false},
        {"no name, kept", pdf, "", ".pdf", true, false, false, "/Clientes/77/202403/DOCUMENTO_TMP.pdf",
         "/Clientes/77/202403/DOCUMENTO_TMP.pdf", "DOCUMENTO_TMP", "pdf", true},
        {"contract keeps its name", pdf, "Contrato 2024", "pdf", false, true, false,
         "/Clientes/77/CONTRATOS/Contrato 2024.pdf", "/Clientes/77/CONTRATOS/Contrato%202024.pdf", "Contrato 2024", "pdf",
         true},
        {"budget", pdf, "0001000001234", "PDF", true, false, true, "/Clientes/77/PRESUPUESTOS/0001000001234.PDF",
         "/Clientes/77/PRESUPUESTOS/0001000001234.PDF", "0001000001234", "PDF", true},
        {"a page keeps its own name", html, "20240305", "HTML", false, false, false, "/Clientes/77/202403/Informe.HTML",
         "/Clientes/77/202403/Informe.HTML", "20240305", "HTML", false},
        {"its style sheet too", css, "20240305_1", "PDF", false, false, false, "/Clientes/77/202403/Style_CtrlDIFF.css",
         "/Clientes/77/202403/Style_CtrlDIFF.css", "20240305_1", "css", false},
        {"a name from data stays in its folder", pdf, "../../etc/passwd", "pdf", true, false, false,
         "/Clientes/77/202403/_._.._etc_passwd.pdf", "/Clientes/77/202403/_._.._etc_passwd.pdf", "../../etc/passwd",
         "pdf", true},
        {"accents, & and # travel encoded", pdf, "Presupuesto Nº 5 & #6 – ñandú", "pdf", true, false, false,
         "/Clientes/77/202403/Presupuesto Nº 5 & #6 – ñandú.pdf",
         "/Clientes/77/202403/Presupuesto%20N%C2%BA%205%20%26%20%236%20%E2%80%93%20%C3%B1and%C3%BA.pdf",
         "Presupuesto Nº 5 & #6 – ñandú", "pdf", true},
    };
    FrmEnviar* f = dialogo();
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Publicacion p = publicar(f, c.archivo, QString::fromUtf8(c.nombre), QString::fromUtf8(c.ext), c.mantener,
                                       c.contrato, c.presupuesto);
        EXPECT_EQ(f->UltimoLink, link(QString::fromUtf8(c.enlace)));
        EXPECT_EQ(p.nombre, QString::fromUtf8(c.nombreDespues));
        EXPECT_EQ(p.ext, QString::fromUtf8(c.extDespues));
        EXPECT_EQ(p.mantener, c.mantenerDespues);
        const auto pedidos = servidor.requests();
        ASSERT_EQ(pedidos.size(), ++n);
        EXPECT_EQ(pedidos.last().query.value("ruta_destino").toString(), QString::fromUtf8(c.destino));
        EXPECT_FALSE(pedidos.last().rawQuery.contains('/'));
    }

    // The customer code is trimmed and cannot climb either.
    cfg(QStringLiteral("FTP_CODIGOCTA"), QStringLiteral("../77"));
    publicar(f, pdf, QStringLiteral("x"), QStringLiteral("pdf"), true);
    EXPECT_EQ(servidor.requests().last().query.value("ruta_destino").toString(), "/Clientes/_._77/202403/x.pdf");
}

TEST_F(ServiciosWebTest, AnAnswerOtherThan200IsAFailure)
{
    const QString pdf = archivo(QStringLiteral("a.pdf"), "%PDF");
    FrmEnviar* f = dialogo();
    for (int status : {201, 404, 500}) {
        SCOPED_TRACE(status);
        servidor.answer(status, "No se pudo guardar: ruta inválida");
        boxes.answer(ui::vbOK);
        publicar(f, pdf, QStringLiteral("FC123"), QStringLiteral("PDF"));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("Error en la subida: %1 - No se pudo guardar: ruta inválida").arg(status));
        EXPECT_EQ(boxes.last().title, "Error");
        EXPECT_EQ(boxes.last().icon, ui::vbCritical);
        EXPECT_EQ(f->UltimoLink, "** Error al subir el archivo FC123_20240305090702.PDF");
        boxes.clear();
    }
    // The boxes of the transfer show in silent mode too.
    f->pSilencioso = true;
    boxes.answer(ui::vbOK);
    EXPECT_FALSE(f->SubirArchivoHTTPS(link(QStringLiteral("/uploadvb6.aspx")), pdf, QStringLiteral("/x")));
    EXPECT_EQ(boxes.count(), 1);
    servidor.answer(200, "OK");
    EXPECT_TRUE(f->SubirArchivoHTTPS(link(QStringLiteral("/uploadvb6.aspx")), pdf, QStringLiteral("/x")));
}

TEST_F(ServiciosWebTest, AServerThatCannotBeVerifiedGetsNoFile)
{
    testservers::HttpsServer otro(testservers::Certificates::otherCa());
    ASSERT_TRUE(otro.start()) << otro.error().toStdString();
    ajustesWeb(otro.host());
    const QString pdf = archivo(QStringLiteral("a.pdf"), "%PDF");
    FrmEnviar* f = dialogo();
    boxes.answer(ui::vbOK);
    publicar(f, pdf, QStringLiteral("FC123"), QStringLiteral("PDF"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("Se produjo un error: El servidor 127.0.0.1 presentó un certificado"))
        << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().title, "Error");
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_EQ(f->UltimoLink, "** Error al subir el archivo FC123_20240305090702.PDF");
    EXPECT_TRUE(otro.requests().isEmpty());

    // A file that is not there is said so, and nothing goes either.
    boxes.clear();
    boxes.answer(ui::vbOK);
    const QString falta = QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("falta.pdf"));
    EXPECT_FALSE(f->SubirArchivoHTTPS(link(QStringLiteral("/uploadvb6.aspx")), falta, QStringLiteral("/x")));
    EXPECT_EQ(boxes.last().text, "Error: El archivo especificado no existe: " + falta);
    EXPECT_EQ(boxes.last().title, "Error");
    EXPECT_TRUE(servidor.requests().isEmpty());
}

TEST_F(ServiciosWebTest, WithoutTheCustomerCodeOrTheFtpClientNothingIsPublished)
{
    const QString pdf = archivo(QStringLiteral("a.pdf"), "%PDF");
    const QString sinCodigo = QStringLiteral("Debe configurar el codigo de cliente!\r\nComuniquese con Tobrek Plus.");
    const QString sinCliente =
        QStringLiteral("No se encuentra el cliente FTP ZoROR, comuniquelo a su proveedor de sistemas.");
    const struct {
        const char* caso;
        const char* codigo;  // nullptr: no row
        bool cliente;
        bool silencioso;
        QString aviso;       // empty: no box
    } casos[] = {
        {"no row", nullptr, true, false, sinCodigo},
        {"blank", "   ", true, false, sinCodigo},
        {"no row, silent", nullptr, true, true, QString()},
        {"no FTP client", "77", false, false, sinCliente},
        {"no FTP client, silent", "77", false, true, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'FTP_CODIGOCTA'"));
        if (c.codigo)
            cfg(QStringLiteral("FTP_CODIGOCTA"), QString::fromLatin1(c.codigo));
        const QString zoror = QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("zoror.exe"));
        if (c.cliente)
            EXPECT_TRUE(testsupport::WriteBytes(zoror, "MZ"));
        else
            QFile::remove(zoror);
        FrmEnviar* f = dialogo();
        f->pSilencioso = c.silencioso;
        f->UltimoLink = QStringLiteral("https://antes/");
        boxes.clear();
        if (!c.aviso.isEmpty())
            boxes.answer(ui::vbOK);
        publicar(f, pdf, QStringLiteral("FC123"), QStringLiteral("PDF"));
        if (c.aviso.isEmpty()) {
            EXPECT_EQ(boxes.count(), 0);
        } else {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, c.aviso);
            EXPECT_EQ(boxes.last().title, "Aviso");
            EXPECT_EQ(boxes.last().icon, ui::vbInformation);
        }
        EXPECT_EQ(f->UltimoLink, "https://antes/");
        EXPECT_TRUE(servidor.requests().isEmpty());
        f->Unload();
    }
}

TEST_F(ServiciosWebTest, TheDestinationIsEncodedForTheQuery)
{
    FrmEnviar* f = dialogo();
    const struct {
        const char* texto;
        const char* codificado;
    } casos[] = {
        {"/Clientes/77/202403/a b.pdf", "%2FClientes%2F77%2F202403%2Fa+b.pdf"},
        {"AZaz09-_.!", "AZaz09-_.!"},
        {"a+b&c#d?e=f~g%h", "a%2Bb%26c%23d%3Fe%3Df%7Eg%25h"},
        {"ñandú Nº", "%C3%B1and%C3%BA+N%C2%BA"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(f->URLEncode(QString::fromUtf8(c.texto)), QString::fromLatin1(c.codificado)) << c.texto;
}

} // namespace
