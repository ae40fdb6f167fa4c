#include "sending/tests/EnvioFixture.h"

#include "platform/vb/VbStrings.h"

namespace {

using enviotest::EnvioTest;
using sending::FrmEnviar;

QString lf(QString s) { return s.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

class EnvioSMTPTest : public EnvioTest {
protected:
    void SetUp() override
    {
        EnvioTest::SetUp();
        app::gUsuarioLogeado = QStringLiteral("ADMIN");
        cfg(QStringLiteral("EMAIL_SERVER"), QStringLiteral("Otro"));
        cfg(QStringLiteral("EMAIL_USUARIO"), QStringLiteral("administracion@delplata.example"));
        cfg(QStringLiteral("EMAIL_NOMBRE"), QStringLiteral("Distribuidora del Plata S.A."));
        cfg(QStringLiteral("EMAIL_OTROSERVER"), QStringLiteral("127.0.0.1"));
    }

    // A plain server and an account that may send in clear to it.
    void servidorSinCifrado(const testservers::SmtpServer::Options& o = {})
    {
        ASSERT_TRUE(servidor.start(o)) << servidor.errors().toStdString();
        cfg(QStringLiteral("EMAIL_PUERTO"), QString::number(servidor.port()));
        cfg(QStringLiteral("EMAIL_SSL"), QStringLiteral("NO"));
        ajustesCorreo(QStringLiteral("PermitirSinCifrado=SI"));
    }

    // The dialog as the operator leaves it before pressing send.
    FrmEnviar* completar(const QString& para, const QString& adjunto = QString())
    {
        FrmEnviar* f = dialogo();
        f->MostrarAntes = true;
        f->Show();
        f->Caja(QStringLiteral("De"))->Text(QStringLiteral("ventas@delplata.example"));
        f->Caja(QStringLiteral("Para"))->Text(para);
        f->Caja(QStringLiteral("Asunto"))->Text(QStringLiteral("REPORTE DE BIENES de uso"));
        f->Caja(QStringLiteral("Mensaje"))->Text(QStringLiteral("Hola"));
        f->txtAttach->Text(adjunto);
        return f;
    }

    testservers::SmtpServer servidor;
};

TEST_F(EnvioSMTPTest, TheServerPortAndSecurityComeFromTheAccountKind)
{
    const struct {
        const char* tipo;
        const char* usuario;
        const char* puerto;
        const char* ssl;
        bool sinCifrado;
        const char* host;
        long puertoUsado;
        bool sslUsado;
        mail::Security seguridad;
    } casos[] = {
        {"Gmail", "laura@gmail.example", "", "NO", false, "gmail.local", 465, true, mail::Security::ImplicitTls},
        {"gmail", "laura@gmail.example", "587", "NO", false, "gmail.local", 587, true, mail::Security::StartTls},
        {"Hotmail", "laura@hotmail.example", "", "", false, "hotmail.local", 25, true, mail::Security::StartTls},
        {"Otro", "a@delplata.example", "", "", false, "smtp.delplata.example", 0, true, mail::Security::ImplicitTls},
        {"Otro", "a@delplata.example", "25", "NO", false, "smtp.delplata.example", 25, false, mail::Security::StartTls},
        {"Otro", "a@delplata.example", "25", " no ", true, "smtp.delplata.example", 25, false,
         mail::Security::StartTlsIfOffered},
        {"Otro", "ENVIOS@tobrekplus.example", "25", "NO", false, "smtp.delplata.example", 465, true,
         mail::Security::ImplicitTls},
        {"Otro", "notificaciones@tobrekplus.example", "2525", "", false, "smtp.delplata.example", 465, true,
         mail::Security::ImplicitTls},
        {"Exchange", "a@delplata.example", "587.9", "SI", false, "smtp.delplata.example", 587, true,
         mail::Security::StartTls},
        {"Otro", "a@delplata.example", "veinticinco", "SI", false, "smtp.delplata.example", 0, true,
         mail::Security::ImplicitTls},
    };
    // No component: the send stops right after working the connection out.
    sending::InstalarFabricaCorreo([] { return std::unique_ptr<mail::ZuZirev>(); });
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.usuario + " " + c.puerto + " " + c.ssl);
        cfg(QStringLiteral("EMAIL_PUERTO"), QString::fromLatin1(c.puerto));
        cfg(QStringLiteral("EMAIL_SSL"), QString::fromLatin1(c.ssl));
        ajustesCorreo(c.sinCifrado ? QStringLiteral("PermitirSinCifrado=SI") : QStringLiteral("PermitirSinCifrado=NO"));
        FrmEnviar* f = completar(QStringLiteral("cliente@example.com"));
        f->CuentaMail.TipoServidor = QString::fromLatin1(c.tipo);
        f->CuentaMail.Usuario = QString::fromLatin1(c.usuario);
        f->CuentaMail.ServidorSmtp = QStringLiteral("smtp.delplata.example");
        boxes.answer(ui::vbOK);
        EXPECT_FALSE(f->EnviarPyMail());
        EXPECT_EQ(boxes.last().text, "No se encuentra la biblioteca ZuZirev.DLL o la misma no esta registrada "
                                     "correctamente, verifiquelo y vuelva a intentarlo");
        EXPECT_EQ(boxes.last().title, "Aviso al operador");
        EXPECT_EQ(f->HostSmtp, c.host);
        EXPECT_EQ(f->PuertoSmtp, c.puertoUsado);
        EXPECT_EQ(f->SslSmtp, c.sslUsado);
        EXPECT_EQ(int(f->SeguridadSmtp), int(c.seguridad));
        EXPECT_EQ(f->CuentaMail.Puerto.toString(), vb::Trim(QString::fromLatin1(c.puerto)));
        EXPECT_FALSE(f->wasUnloaded());
        f->Unload();
    }
}

TEST_F(EnvioSMTPTest, AReportGoesToTheServerAsTheOperatorWroteIt)
{
    servidorSinCifrado();
    QByteArray pdf("%PDF-1.4\n");
    for (int i = 0; i < 3000; ++i)
        pdf += char(i % 251);
    const QString adjunto = archivo(QStringLiteral("Bienes 2024.pdf"), pdf);
    FrmEnviar* f = completar(QStringLiteral("graciela@supermercados.example"), adjunto);
    f->Caja(QStringLiteral("Mensaje"))->Text(
        QStringLiteral("Estimado cliente:\r\nÁrea de compras: envío el reporte.\r\nSaludos, Ñandú"));
    f->TC = QStringLiteral("FC");
    f->IdComprobante = QStringLiteral("000100000128A");
    f->Cuenta = QStringLiteral("1130101001");
    {
        uitest::Modals modals;
        avisoEnviado(modals);
        f->cmdSend_Click();
    }
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(f->wasUnloaded());
    EXPECT_TRUE(f->pSalir);
    EXPECT_EQ(app::gResultadoEnvio, 0);

    const QList<testservers::SmtpMessage> got = servidor.messages();
    ASSERT_EQ(got.size(), 1);
    const testservers::SmtpMessage& m = got[0];
    EXPECT_TRUE(m.defects.isEmpty());
    EXPECT_EQ(m.mailFrom, "administracion@delplata.example");
    EXPECT_EQ(m.rcptTos, QStringList{"graciela@supermercados.example"});
    EXPECT_EQ(m.header("From"), "\"Distribuidora del Plata S.A.\" <administracion@delplata.example>");
    EXPECT_EQ(m.header("Reply-To"), "ventas@delplata.example");
    EXPECT_EQ(m.header("To"), "graciela@supermercados.example");
    EXPECT_EQ(m.header("Subject"), "Reporte de bienes de uso");
    EXPECT_EQ(lf(m.text).trimmed(), QStringLiteral("Estimado cliente:\nÁrea de compras: envío el reporte.\nSaludos, Ñandú"));
    EXPECT_EQ(lf(m.html).trimmed(), QStringLiteral("<HTML><BODY>Estimado cliente:<BR>\narea de compras: envio el "
                                                   "reporte.<BR>\nSaludos, Ñandu</BODY></HTML>"));
    ASSERT_EQ(m.attachments.size(), 1);
    EXPECT_EQ(m.attachments[0].filename, "Bienes 2024.pdf");
    EXPECT_EQ(m.attachments[0].contentType, "application/pdf");
    EXPECT_EQ(m.attachments[0].data, pdf);

    const auto filas = envios();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].De, "ventas@delplata.example");
    EXPECT_EQ(filas[0].Para, "graciela@supermercados.example");
    EXPECT_EQ(filas[0].Asunto, "REPORTE DE BIENES de uso");
    EXPECT_EQ(lf(filas[0].Mensaje), "Estimado cliente:\nÁrea de compras: envío el reporte.\nSaludos, Ñandú");
    EXPECT_EQ(filas[0].Adjunto, adjunto);
    EXPECT_EQ(filas[0].Status, "OK");
    EXPECT_EQ(filas[0].CodigoActivador, "");
    EXPECT_EQ(filas[0].CuentaEmail, "administracion@delplata.example");
    EXPECT_EQ(filas[0].Usuario, "ADMIN");
    EXPECT_EQ(filas[0].TC, "FC");
    EXPECT_EQ(filas[0].IdComprobante, "000100000128A");
    EXPECT_EQ(filas[0].Cuenta, "1130101001");
    EXPECT_EQ(filas[0].Tipo, "E");
    EXPECT_FALSE(filas[0].FechaHora.isEmpty());

    // The message is kept for the next time, the sender address for later loads, the addressee
    // as a contact.
    EXPECT_EQ(lf(valorCfg(QStringLiteral("UM_ADMINREPORTES"), true)),
              "Estimado cliente:\nÁrea de compras: envío el reporte.\nSaludos, Ñandú");
    EXPECT_EQ(valorCfg(QStringLiteral("EMAIL_DE")), "ventas@delplata.example");
    EXPECT_EQ(Filas(QStringLiteral("SELECT email FROM MA_CONTACTOS")).size(), 1);
    FrmEnviar* g = dialogo();
    EXPECT_EQ(g->Caja(QStringLiteral("De"))->Text(), "ventas@delplata.example");
}

TEST_F(EnvioSMTPTest, TheUsersAccountLogsInOverStartTls)
{
    testservers::SmtpServer::Options o;
    o.mode = QStringLiteral("starttls");
    o.user = QStringLiteral("laura@delplata.example");
    o.password = QStringLiteral("Clave de Laura 9");
    ASSERT_TRUE(servidor.start(o)) << servidor.errors().toStdString();
    Ejecutar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, eMail_Server, email_usuario, email_Password, "
                            "email_ServerOtro) VALUES ('LAURA', 'Otro', 'laura@delplata.example', '%1', '127.0.0.1')")
                 .arg(maker::gFunciones().CodificarClave(o.password)));
    app::gUsuarioLogeado = QStringLiteral("LAURA");
    cfg(QStringLiteral("EMAIL_PUERTO"), QString::number(servidor.port()));
    cfg(QStringLiteral("EMAIL_SSL"), QStringLiteral("SI"));
    FrmEnviar* f = completar(QStringLiteral("cliente@example.com"));
    {
        uitest::Modals modals;
        avisoEnviado(modals);
        f->cmdSend_Click();
    }
    const QList<testservers::SmtpMessage> got = servidor.messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_TRUE(got[0].tls);
    EXPECT_EQ(got[0].login, "laura@delplata.example");
    EXPECT_EQ(got[0].mailFrom, "laura@delplata.example");
    ASSERT_EQ(envios().size(), 1);
    EXPECT_EQ(envios()[0].CuentaEmail, "laura@delplata.example");
    EXPECT_EQ(int(f->SeguridadSmtp), int(mail::Security::StartTls));
}

TEST_F(EnvioSMTPTest, FailuresThatLeaveTheDialogOpen)
{
    const struct {
        const char* caso;
        const char* titulo;
        const char* texto;
    } casos[] = {
        {"a wrong password", "Aviso al operador",
         "No se ha podido autenticar en el server SMTP con los parametros indicados\r\nVerifique los puertos habituales "
         "son: 587 465 25 verifique tambien usuario y contraseña\r\ny vuelva a intentarlo"},
        {"clear text not allowed", " No se envió el correo. ", nullptr},
        {"no server", "Error al enviar correo", " No hay conexión a internet. Proceso cancelado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string caso = c.caso;
        testservers::SmtpServer::Options o;
        if (caso == "a wrong password") {
            o.mode = QStringLiteral("starttls");
            o.user = QStringLiteral("administracion@delplata.example");
            o.password = QStringLiteral("la buena");
            cfg(QStringLiteral("EMAIL_PASSWORD"), QStringLiteral("la mala"));
        }
        ASSERT_TRUE(servidor.start(o));
        cfg(QStringLiteral("EMAIL_PUERTO"), QString::number(servidor.port()));
        cfg(QStringLiteral("EMAIL_SSL"), caso == "a wrong password" ? QStringLiteral("SI") : QStringLiteral("NO"));
        ajustesCorreo(QStringLiteral("PermitirSinCifrado=NO"));
        if (caso == "no server")
            servidor.stop();
        FrmEnviar* f = completar(QStringLiteral("cliente@example.com"));
        boxes.answer(ui::vbOK);
        f->cmdSend_Click();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, c.titulo);
        EXPECT_EQ(boxes.last().icon, ui::vbCritical);
        if (c.texto)
            EXPECT_EQ(boxes.last().text, c.texto);
        else
            EXPECT_TRUE(boxes.last().text.contains("conexión segura")) << boxes.last().text.toStdString();
        EXPECT_FALSE(boxes.last().text.contains("la mala"));
        EXPECT_FALSE(f->wasUnloaded());
        EXPECT_TRUE(f->cmdSend->Enabled());
        EXPECT_TRUE(envios().isEmpty());
        EXPECT_TRUE(servidor.messages().isEmpty());
        boxes.clear();
        f->Unload();
        servidor.stop();
    }
}

TEST_F(EnvioSMTPTest, ARefusedMessageIsLoggedAsFailedAndTheDialogCloses)
{
    testservers::SmtpServer::Options o;
    o.reject = {QStringLiteral("nadie@example.com")};
    servidorSinCifrado(o);
    for (bool silencioso : {false, true}) {
        SCOPED_TRACE(silencioso);
        Ejecutar(QStringLiteral("DELETE FROM MA_EMAILMOV"));
        FrmEnviar* f = completar(QStringLiteral("nadie@example.com"));
        f->pSilencioso = silencioso;
        if (!silencioso)
            boxes.answer(ui::vbOK);
        f->cmdSend_Click();
        if (!silencioso) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, "El envío del Email falló por las posibles razones:: \r\nNo se pudo enviar el "
                                         "correo, verifique la configuracion de la cuenta");
            EXPECT_EQ(boxes.last().icon, 0);
        } else {
            EXPECT_EQ(boxes.count(), 1);
        }
        const auto filas = envios();
        ASSERT_EQ(filas.size(), 1);
        EXPECT_EQ(filas[0].Status, "ERROR AL ENVIAR: ");
        EXPECT_EQ(filas[0].CodigoActivador, "");
        EXPECT_TRUE(f->wasUnloaded());
    }
}

TEST_F(EnvioSMTPTest, AnAccountSetNotToAuthenticateSendsNoLogin)
{
    testservers::SmtpServer::Options o;
    o.user = QStringLiteral("administracion@delplata.example");
    o.password = QStringLiteral("clave");
    servidorSinCifrado(o);
    cfg(QStringLiteral("EMAIL_PASSWORD"), QStringLiteral("clave"));
    for (const char* autenticacion : {"False", "True"}) {
        SCOPED_TRACE(autenticacion);
        cfg(QStringLiteral("EMAIL_AUTENTICACION"), QString::fromLatin1(autenticacion));
        FrmEnviar* f = completar(QStringLiteral("cliente@example.com"));
        f->pSilencioso = true;
        f->cmdSend_Click();
        EXPECT_TRUE(f->wasUnloaded());
    }
    // Without the login the server refused the message; with it, it took it.
    const auto filas = envios();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].Status, "ERROR AL ENVIAR: ");
    EXPECT_EQ(filas[1].Status, "OK");
    ASSERT_EQ(servidor.messages().size(), 1);
    EXPECT_EQ(servidor.messages()[0].login, "administracion@delplata.example");
}

TEST_F(EnvioSMTPTest, StopsBeforeSendingThatTheOperatorCanMend)
{
    servidorSinCifrado();
    const struct {
        const char* caso;
        const char* de;
        const char* para;
        const char* adjunto;
        const char* texto;
        bool cierra;
    } casos[] = {
        {"no sender", "Ventas", "cliente@example.com", "", "Por favor escriba el Email De, y vuelva a intentar", false},
        {"a bad addressee", "ventas@delplata.example", "cliente en example.com", "",
         "No se ha podido agregar los destinatarios el correo con los parametros indicados, verifiquelo y vuelva a "
         "intentarlo",
         false},
        {"a missing attachment", "ventas@delplata.example", "cliente@example.com", "/nonexistent/informe.pdf",
         "No se ha podido Adjuntar al correo con los parametros indicados, verifiquelo y vuelva a intentarlo", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        FrmEnviar* f = completar(QString::fromUtf8(c.para), QString::fromUtf8(c.adjunto));
        uitest::showActive(*f);
        f->Caja(QStringLiteral("De"))->Text(QString::fromUtf8(c.de));
        boxes.answer(ui::vbOK);
        f->cmdSend_Click();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.texto);
        EXPECT_EQ(f->wasUnloaded(), c.cierra);
        if (!c.cierra) {
            EXPECT_TRUE(f->cmdSend->Enabled());
            f->Unload();
        }
        boxes.clear();
        EXPECT_TRUE(servidor.messages().isEmpty());
        EXPECT_TRUE(envios().isEmpty());
    }
}

TEST_F(EnvioSMTPTest, SeveralAddressees)
{
    servidorSinCifrado();
    // A list with a trailing ";": the empty entry is no addressee; with the sender's name only, the
    // configured address answers.
    cfg(QStringLiteral("EMAIL_DE"), QStringLiteral("respuestas@delplata.example"));
    FrmEnviar* f = completar(QStringLiteral(" uno@example.com;dos@example.com; "));
    f->Caja(QStringLiteral("De"))->Text(QStringLiteral("Ventas"));
    {
        uitest::Modals modals;
        avisoEnviado(modals);
        f->cmdSend_Click();
    }
    // The addresses ticked in the look-up stand behind "Seleccion Multiple"; no notice then.
    f = completar(QStringLiteral("Seleccion Multiple"));
    app::gDestinatarios = QStringList{QString(), QStringLiteral("tres@example.com"), QStringLiteral("cuatro@example.com"),
                                      QStringLiteral("cinco@example.com")};
    f->cmdSend_Click();

    const QList<testservers::SmtpMessage> got = servidor.messages();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].rcptTos, (QStringList{"uno@example.com", "dos@example.com"}));
    EXPECT_EQ(got[0].header("Reply-To"), "respuestas@delplata.example");
    EXPECT_EQ(got[1].rcptTos, (QStringList{"tres@example.com", "cuatro@example.com", "cinco@example.com"}));
    EXPECT_EQ(envios().size(), 2);
    // No contact is made of a multiple choice.
    EXPECT_EQ(Filas(QStringLiteral("SELECT * FROM MA_CONTACTOS WHERE email LIKE '%Seleccion%'")).size(), 0);
}

TEST_F(EnvioSMTPTest, WithTheMessageHiddenTheAttachmentsArePublishedAndLinked)
{
    servidorSinCifrado();
    struct Publicado {
        QString archivo, nombre, ext;
        bool mantener;
    };
    QList<Publicado> publicados;
    sending::extensionesEnvio().uploadAdjuntoWeb = [&](FrmEnviar& f, QString& archivo, QString& nombre, QString& ext,
                                                       bool& mantener, bool&, bool&) {
        publicados << Publicado{archivo, nombre, ext, mantener};
        f.UltimoLink = QStringLiteral("https://docs.example/") + nombre + QLatin1Char('.') + ext;
        return QString();
    };
    const QString a = archivo(QStringLiteral("factura.pdf"), "%PDF a");
    const QString b = archivo(QStringLiteral("remito.x.pdf"), "%PDF b");
    FrmEnviar* f = completar(QStringLiteral("cliente@example.com"), a + QLatin1Char(';') + b);
    f->Caja(QStringLiteral("Mensaje"))->Visible(false);
    {
        uitest::Modals modals;
        avisoEnviado(modals);
        f->cmdSend_Click();
    }
    ASSERT_EQ(publicados.size(), 2);
    EXPECT_EQ(publicados[0].archivo, b);
    EXPECT_EQ(publicados[0].nombre, "remito");
    EXPECT_EQ(publicados[0].ext, "pdf");
    EXPECT_TRUE(publicados[0].mantener);
    EXPECT_EQ(publicados[1].archivo, a);
    EXPECT_EQ(publicados[1].nombre, "20240305");
    EXPECT_FALSE(publicados[1].mantener);

    // Another kind of server: the text as typed, nothing published.
    f = completar(QStringLiteral("cliente@example.com"), a);
    f->Caja(QStringLiteral("Mensaje"))->Text(QStringLiteral("Texto\x01 tal cual"));
    f->Caja(QStringLiteral("Mensaje"))->Visible(false);
    f->CuentaMail.TipoServidor = QStringLiteral("Exchange");
    {
        uitest::Modals modals;
        avisoEnviado(modals);
        f->cmdSend_Click();
    }
    EXPECT_EQ(publicados.size(), 2);

    const QList<testservers::SmtpMessage> got = servidor.messages();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].text.trimmed(), "Adjunto link con la informacion: https://docs.example/20240305.pdf");
    EXPECT_EQ(got[0].text.trimmed(), got[0].html.trimmed());
    EXPECT_EQ(got[0].attachments.size(), 2);
    EXPECT_EQ(got[1].text.trimmed(), QStringLiteral("Texto\x01 tal cual"));
}

} // namespace
