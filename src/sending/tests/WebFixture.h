#pragma once

#include "sending/tests/EnvioFixture.h"

#include "sending/InstalarEnvio.h"
#include "sending/ServiciosWeb.h"

#include "support/servers/HttpsServer.h"

namespace enviotest {

// The send dialog with the module installed as the program installs it, a document server of
// the test (HTTPS on 127.0.0.1, trusted through the test's CA) named by the program folder's
// web settings, the customer code 77 and the FTP client program in the program folder.
class WebTest : public EnvioTest {
protected:
    void SetUp() override
    {
        EnvioTest::SetUp();
        sending::InstalarEnvio();
        ASSERT_TRUE(servidor.start()) << servidor.error().toStdString();
        ajustesWeb(servidor.host());
        cfg(QStringLiteral("FTP_CODIGOCTA"), QStringLiteral("77"));
        archivo(QStringLiteral("zoror.exe"), "MZ");
    }

    void TearDown() override
    {
        QFile::remove(QDir(testsupport::ProgramFolder()).filePath(sending::ArchivoServiciosWeb()));
        QFile::remove(QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("zoror.exe")));
        QDir(QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("IMAGENES"))).removeRecursively();
        EnvioTest::TearDown();
    }

    // The web settings of the program folder, with the document server given and the test's CA.
    void ajustesWeb(const QString& hostDocumentos, const QString& ca = testservers::Certificates::local().caFile)
    {
        const QString ini = QStringLiteral("[ServidorDocumentos]\r\nHost=") + hostDocumentos +
                            QStringLiteral("\r\nPaginaSubida=/uploadvb6.aspx\r\nCarpetaClientes=/Clientes/\r\n"
                                           "ClienteFTP=zoror.exe\r\n[PortalWeb]\r\nHost=portal.tobrekplus.example\r\n"
                                           "PaginaPresupuesto=/ac/budget_file\r\n[WhatsappWeb]\r\nHost=web.whatsapp.com\r\n"
                                           "Ruta=/send\r\n[Seguridad]\r\nArchivoCA=") +
                            ca + QStringLiteral("\r\nSegundosConexion=5\r\nSegundosSinRespuesta=10\r\n");
        ASSERT_TRUE(testsupport::WriteBytes(QDir(testsupport::ProgramFolder()).filePath(sending::ArchivoServiciosWeb()),
                                            vb::EncodeCp1252(ini)));
    }

    // The address of a published file on the test's server.
    QString link(const QString& ruta) const { return QStringLiteral("https://") + servidor.host() + ruta; }

    testservers::HttpsServer servidor;
};

} // namespace enviotest
