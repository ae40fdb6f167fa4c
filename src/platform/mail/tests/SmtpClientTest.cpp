#include "platform/mail/SmtpClient.h"
#include "platform/mail/ZuZirev.h"
#include "support/servers/SmtpServer.h"

#include "platform/vb/VbError.h"
#include "support/Printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using mail::Failure;
using mail::Security;

QString failureText(mail::Failure f) { return mail::failureName(f); }

class SmtpClientTest : public ::testing::Test {
protected:
    void startServer(const testservers::SmtpServer::Options& options)
    {
        ASSERT_TRUE(server.start(options)) << server.errors().toStdString();
    }

    mail::ServerSettings settings(Security security) const
    {
        mail::ServerSettings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = server.port();
        s.security = security;
        s.caFile = testservers::Certificates::local().caFile;
        s.connectTimeoutMs = 10000;
        s.timeoutMs = 30000;
        return s;
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    static mail::Message simpleMessage()
    {
        mail::Message m;
        m.from = {QStringLiteral("envios@delplata.example"), {}};
        m.to = {{QStringLiteral("cliente@example.com"), {}}};
        m.subject = QStringLiteral("Prueba");
        m.text = QStringLiteral("Hola");
        return m;
    }

    testservers::SmtpServer server;
    QTemporaryDir dir;
};

TEST_F(SmtpClientTest, TheServerReceivesTheMessageAsWritten)
{
    startServer({});
    QByteArray pdf("%PDF-1.4\n");
    for (int i = 0; i < 5000; ++i)
        pdf += char((i * 7) % 256);
    const QString adjunto = writeFile(QStringLiteral("Reporte de Bienes – año.pdf"), pdf);

    mail::Message m;
    m.from = {QStringLiteral("envios@delplata.example"), QStringLiteral("Distribuidora del Plata S.A.")};
    m.replyTo = {QStringLiteral("administracion@delplata.example"), {}};
    m.to = {{QStringLiteral("graciela@supermercados.example"), {}}, {QStringLiteral("ricardo@autoservicio.example"), {}}};
    m.cc = {{QStringLiteral("copia@delplata.example"), QStringLiteral("Julián Copia")}};
    m.bcc = {{QStringLiteral("archivo@delplata.example"), {}}};
    m.subject = QStringLiteral("Reporte de bienes de uso – Diciembre, año 2024");
    m.text = QStringLiteral("Estimado cliente:\r\nle enviamos el reporte.\r\n.\r\nSaludos");
    m.html = QStringLiteral("<HTML><BODY>Estimado cliente:<BR>le enviamos el reporte.<BR>Saludos</BODY></HTML>");
    m.attachments = {{adjunto, {}, {}}};

    const mail::Result r = mail::SmtpClient(settings(Security::StartTlsIfOffered)).send(m);
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();

    const QList<testservers::SmtpMessage> got = server.messages();
    ASSERT_EQ(got.size(), 1);
    const testservers::SmtpMessage& g = got[0];
    EXPECT_TRUE(g.defects.isEmpty()) << g.defects.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(g.mailFrom, "envios@delplata.example");
    EXPECT_EQ(g.rcptTos, (QStringList{"graciela@supermercados.example", "ricardo@autoservicio.example",
                                      "copia@delplata.example", "archivo@delplata.example"}));
    EXPECT_EQ(g.header("From"), "\"Distribuidora del Plata S.A.\" <envios@delplata.example>");
    EXPECT_EQ(g.header("Reply-To"), "administracion@delplata.example");
    EXPECT_EQ(g.header("To"), "graciela@supermercados.example, ricardo@autoservicio.example");
    EXPECT_EQ(g.header("Cc"), QStringLiteral("Julián Copia <copia@delplata.example>"));
    EXPECT_FALSE(g.headerNames.contains(QStringLiteral("Bcc")));
    EXPECT_FALSE(g.raw.contains("archivo@delplata.example"));
    EXPECT_EQ(g.header("Subject"), m.subject);
    // A line holding only a dot in the text arrives whole: the transfer escapes it.
    EXPECT_EQ(g.text.trimmed().replace(QLatin1String("\r\n"), QLatin1String("\n")), QStringLiteral("Estimado cliente:\nle enviamos el reporte.\n.\nSaludos"));
    EXPECT_EQ(g.html.trimmed(), m.html);
    ASSERT_EQ(g.attachments.size(), 1);
    EXPECT_EQ(g.attachments[0].filename, QStringLiteral("Reporte de Bienes – año.pdf"));
    EXPECT_EQ(g.attachments[0].contentType, "application/pdf");
    EXPECT_EQ(g.attachments[0].data, pdf);
    EXPECT_FALSE(g.tls);
}

TEST_F(SmtpClientTest, SecureSessionsWithALogin)
{
    const struct {
        const char* mode;
        Security security;
        QStringList exclude;
        const char* mechanism;
    } cases[] = {
        {"starttls", Security::StartTls, {}, "PLAIN"},
        {"starttls", Security::StartTls, {QStringLiteral("PLAIN")}, "LOGIN"},
        {"starttls", Security::StartTlsIfOffered, {}, "PLAIN"},
        {"tls", Security::ImplicitTls, {QStringLiteral("PLAIN")}, "LOGIN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.mechanism);
        testservers::SmtpServer::Options o;
        o.mode = QString::fromLatin1(c.mode);
        o.user = QStringLiteral("envios@delplata.example");
        o.password = QStringLiteral("S3cr3t@ñ");
        o.excludeAuth = c.exclude;
        startServer(o);

        mail::ServerSettings s = settings(c.security);
        s.user = o.user;
        s.password = o.password;
        EXPECT_TRUE(mail::SmtpClient(s).checkLogin().ok());
        const mail::Result r = mail::SmtpClient(s).send(simpleMessage());
        ASSERT_TRUE(r.ok()) << r.detail.toStdString();
        const QList<testservers::SmtpMessage> got = server.messages();
        ASSERT_EQ(got.size(), 1);
        EXPECT_TRUE(got[0].tls);
        EXPECT_EQ(got[0].auth, QString::fromLatin1(c.mechanism));
        EXPECT_EQ(got[0].login, o.user);
    }
}

TEST_F(SmtpClientTest, AWrongPasswordIsALoginFailureWhoseTextDoesNotCarryIt)
{
    testservers::SmtpServer::Options o;
    o.mode = QStringLiteral("starttls");
    o.user = QStringLiteral("envios@delplata.example");
    o.password = QStringLiteral("correcta");
    startServer(o);

    mail::ServerSettings s = settings(Security::StartTls);
    s.user = o.user;
    s.password = QStringLiteral("Equivocada#77");
    for (const mail::Result& r : {mail::SmtpClient(s).checkLogin(), mail::SmtpClient(s).send(simpleMessage())}) {
        EXPECT_EQ(failureText(r.failure), "login") << r.detail.toStdString();
        EXPECT_FALSE(r.detail.contains(s.password));
    }
    EXPECT_TRUE(server.messages().isEmpty());
}

TEST_F(SmtpClientTest, TheServerMustProveWhoItIs)
{
    const struct {
        const char* what;
        const char* mode;
        const testservers::Certificates* serverCerts;
        QString caFile;
        Security security;
    } cases[] = {
        {"a certificate no trusted CA signed", "starttls", &testservers::Certificates::otherName(),
         testservers::Certificates::local().caFile, Security::StartTls},
        {"a trusted certificate for another name", "tls", &testservers::Certificates::otherName(),
         testservers::Certificates::otherName().caFile, Security::ImplicitTls},
        {"the system's CAs only", "starttls", &testservers::Certificates::local(), QString(), Security::StartTls},
        {"no STARTTLS offered", "plain", nullptr, testservers::Certificates::local().caFile, Security::StartTls},
        {"a certificate no trusted CA signed, clear text allowed", "starttls", &testservers::Certificates::otherName(),
         testservers::Certificates::local().caFile, Security::StartTlsIfOffered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testservers::SmtpServer::Options o;
        o.mode = QString::fromLatin1(c.mode);
        o.certificates = c.serverCerts;
        startServer(o);
        mail::ServerSettings s = settings(c.security);
        s.caFile = c.caFile;
        const mail::Result r = mail::SmtpClient(s).send(simpleMessage());
        EXPECT_EQ(failureText(r.failure), "tls") << r.detail.toStdString();
        EXPECT_TRUE(server.messages().isEmpty());
    }
}

TEST_F(SmtpClientTest, NoServerAndARefusedRecipient)
{
    startServer({});
    const int closedPort = server.port();
    server.stop();
    mail::ServerSettings s = settings(Security::StartTlsIfOffered);
    s.port = closedPort;
    EXPECT_EQ(failureText(mail::SmtpClient(s).send(simpleMessage()).failure), "connect");
    EXPECT_EQ(failureText(mail::SmtpClient(s).checkLogin().failure), "connect");

    testservers::SmtpServer::Options o;
    o.reject = {QStringLiteral("nadie@example.com")};
    startServer(o);
    mail::Message m = simpleMessage();
    m.to << mail::Address{QStringLiteral("nadie@example.com"), {}};
    const mail::Result r = mail::SmtpClient(settings(Security::StartTlsIfOffered)).send(m);
    EXPECT_EQ(failureText(r.failure), "rejected") << r.detail.toStdString();
    EXPECT_EQ(r.smtpCode, 550);
    EXPECT_TRUE(server.messages().isEmpty());
}

TEST_F(SmtpClientTest, AHostThatWouldChangeTheAddressIsRefused)
{
    for (const char* host : {"smtp.example.com/otra", "user@smtp.example.com", "smtp.example.com:25", "a b", ""}) {
        mail::ServerSettings s;
        s.host = QString::fromLatin1(host);
        EXPECT_EQ(failureText(mail::SmtpClient(s).checkLogin().failure), "invalid") << host;
    }
}

// --- the component ------------------------------------------------------------------------

TEST_F(SmtpClientTest, TheComponentSendsWhatItWasGiven)
{
    testservers::SmtpServer::Options o;
    o.mode = QStringLiteral("tls");
    o.user = QStringLiteral("envios@delplata.example");
    o.password = QStringLiteral("clave");
    startServer(o);
    const QString adjunto = writeFile(QStringLiteral("a.txt"), "contenido");

    mail::ZuZirev z;
    z.Seguridad = Security::ImplicitTls;
    z.ArchivoCA = testservers::Certificates::local().caFile;
    EXPECT_FALSE(z.Conectar(QStringLiteral("127.0.0.1"), o.user, QStringLiteral("otra"), server.port()));
    ASSERT_TRUE(z.Conectar(QStringLiteral("127.0.0.1"), o.user, o.password, server.port())) << z.UltimoError().toStdString();
    ASSERT_TRUE(z.Crear());
    z.Remitente(o.user);
    z.NombreRemitente(QStringLiteral("Envío"));
    z.ResponderA(QStringLiteral("ventas@delplata.example"));
    EXPECT_TRUE(z.AgregarDestinatario(QStringLiteral(" uno@example.com ")));
    EXPECT_FALSE(z.AgregarDestinatario(QString()));
    EXPECT_FALSE(z.AgregarDestinatario(QStringLiteral("dos@example.com\r\nBcc: tres@example.com")));
    EXPECT_TRUE(z.AgregarCopiaOculta(QStringLiteral("oculta@example.com")));
    z.Motivo(QStringLiteral("Asunto"));
    z.MensajeTexto(QStringLiteral("texto"));
    z.MensajeHTML(QStringLiteral("<b>html</b>"));
    EXPECT_TRUE(z.Adjuntar(adjunto));
    EXPECT_FALSE(z.Adjuntar(dir.filePath(QStringLiteral("no-esta.pdf"))));
    EXPECT_FALSE(z.Adjuntar(QString()));
    ASSERT_TRUE(z.Enviar()) << z.UltimoError().toStdString();

    const QList<testservers::SmtpMessage> got = server.messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].rcptTos, (QStringList{"uno@example.com", "oculta@example.com"}));
    EXPECT_EQ(got[0].header("From"), QStringLiteral("Envío <envios@delplata.example>"));
    EXPECT_EQ(got[0].header("Reply-To"), "ventas@delplata.example");
    EXPECT_EQ(got[0].text.trimmed(), "texto");
    EXPECT_EQ(got[0].html.trimmed(), "<b>html</b>");
    ASSERT_EQ(got[0].attachments.size(), 1);
    EXPECT_EQ(got[0].attachments[0].data, QByteArray("contenido"));
}

long raisedNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.Number;
    }
    return 0;
}

TEST_F(SmtpClientTest, TheComponentRaisesWhatTheCallerReportsByNumber)
{
    startServer({});
    const int port = server.port();
    mail::ZuZirev z;
    z.Seguridad = Security::StartTlsIfOffered;
    ASSERT_TRUE(z.Conectar(QStringLiteral("127.0.0.1"), QString(), QString(), port));
    z.Crear();
    z.AgregarDestinatario(QStringLiteral("uno@example.com"));
    EXPECT_EQ(raisedNumber([&] { z.Enviar(); }), mail::ZuZirev::kErrFaltanDatos);
    z.Remitente(QStringLiteral("envios@delplata.example"));
    z.Crear();
    z.Remitente(QStringLiteral("envios@delplata.example"));
    EXPECT_EQ(raisedNumber([&] { z.Enviar(); }), mail::ZuZirev::kErrFaltanDatos);

    server.stop();
    EXPECT_EQ(raisedNumber([&] { z.Conectar(QStringLiteral("127.0.0.1"), QString(), QString(), port); }),
              mail::ZuZirev::kErrSinConexion);
    z.Seguridad = Security::StartTls;
    startServer({});
    EXPECT_EQ(raisedNumber([&] { z.Conectar(QStringLiteral("127.0.0.1"), QString(), QString(), server.port()); }),
              mail::ZuZirev::kErrConexionSegura);
    EXPECT_EQ(mail::ZuZirev::kErrSinConexion, -2147220973L);
}

} // namespace
