#include "sending/tests/EnvioFixture.h"

namespace {

using enviotest::EnvioTest;
using sending::FrmEnviar;

class CuentaMailTest : public EnvioTest {
protected:
    void usuario(const QString& servidor, const QString& direccion, const QString& clave, const QString& nombre,
                 const QString& otro, const QString& de)
    {
        const auto texto = [](const QString& v) {
            return v.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + v + QLatin1Char('\'');
        };
        Ejecutar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, eMail_Server, email_usuario, email_Password, "
                                "Email_Nombre, email_ServerOtro, email_de) VALUES ('LAURA', %1, %2, %3, %4, %5, %6)")
                     .arg(texto(servidor), texto(direccion), texto(clave), texto(nombre), texto(otro), texto(de)));
        app::gUsuarioLogeado = QStringLiteral("laura");
    }
};

TEST_F(CuentaMailTest, TheUsersOwnAccountComesFirst)
{
    const QString guardada = maker::gFunciones().CodificarClave(QStringLiteral("Gm@il-2024"));
    usuario(QStringLiteral("Gmail"), QStringLiteral("laura@gmail.example"), guardada, QString(), QString(), QString());
    FrmEnviar* f = dialogo();
    const sending::CuentaMail& c = f->CuentaMail;
    EXPECT_EQ(c.TipoServidor, "Gmail");
    EXPECT_EQ(c.Usuario, "laura@gmail.example");
    EXPECT_EQ(c.Password, "Gm@il-2024");
    EXPECT_EQ(c.Puerto.toString(), "465");
    EXPECT_EQ(c.EmailDe, "");
    EXPECT_EQ(f->Caja(QStringLiteral("De"))->Text(), "");
    EXPECT_EQ(app::gDestinatarios, QStringList{QString()});
}

TEST_F(CuentaMailTest, BlankColumnsOfTheUserAreFilledFromTheConfiguration)
{
    usuario(QStringLiteral("Otro"), QStringLiteral("  "), QString(), QStringLiteral("Laura Benítez"), QString(),
            QString());
    cfg(QStringLiteral("EMAIL_USUARIO"), QStringLiteral(" administracion@delplata.example "));
    cfg(QStringLiteral("EMAIL_PASSWORD"), maker::gFunciones().CodificarClave(QStringLiteral("Cfg#1")));
    cfg(QStringLiteral("EMAIL_OTROSERVER"), QStringLiteral("smtp.delplata.example"));
    cfg(QStringLiteral("EMAIL_NOMBRE"), QStringLiteral("Distribuidora"));
    cfg(QStringLiteral("EMAIL_AUTENTICACION"), QStringLiteral(" True "));
    cfg(QStringLiteral("EMAIL_PUERTO"), QStringLiteral("587"));
    cfg(QStringLiteral("EMAIL_DE"), QStringLiteral("  ventas@delplata.example  "));
    FrmEnviar* f = dialogo();
    const sending::CuentaMail& c = f->CuentaMail;
    EXPECT_EQ(c.TipoServidor, "Otro");
    EXPECT_EQ(c.Usuario, "administracion@delplata.example");
    EXPECT_EQ(c.Password, "Cfg#1");
    EXPECT_EQ(c.ServidorSmtp.toString(), "smtp.delplata.example");
    EXPECT_EQ(c.NombreRemitente, "Laura Benítez");
    EXPECT_EQ(c.Autenticacion, " True ");
    // The kind of the user's row set the port already.
    EXPECT_EQ(c.Puerto.toString(), "25");
    EXPECT_EQ(c.EmailDe, "ventas@delplata.example");
    EXPECT_EQ(f->Caja(QStringLiteral("De"))->Text(), "ventas@delplata.example");
}

TEST_F(CuentaMailTest, WithoutAnAddressTheBuiltInSenderOfTheSettingsFileIsUsed)
{
    cfg(QStringLiteral("EMAIL_OTROSERVER"), QStringLiteral("smtp.delplata.example"));
    cfg(QStringLiteral("EMAIL_PASSWORD"), QStringLiteral("otra"));
    cfg(QStringLiteral("EMAIL_PUERTO"), QStringLiteral("25"));
    for (const char* nombre : {"", "Distribuidora"}) {
        SCOPED_TRACE(nombre);
        cfg(QStringLiteral("EMAIL_NOMBRE"), QString::fromUtf8(nombre));
        FrmEnviar* f = dialogo();
        const sending::CuentaMail& c = f->CuentaMail;
        EXPECT_EQ(c.Usuario, "envios@tobrekplus.example");
        EXPECT_EQ(c.TipoServidor, "Otro");
        EXPECT_EQ(c.Password, "pWr8Tz31qL@h");
        EXPECT_EQ(c.ServidorSmtp.toString(), "127.0.0.1");
        EXPECT_EQ(c.Puerto.toString(), "465");
        EXPECT_EQ(c.Autenticacion, "True");
        EXPECT_EQ(c.NombreRemitente, *nombre ? QStringLiteral("Distribuidora") : QStringLiteral("Envio Automatico"));
        f->Unload();
    }
    // Nothing of it is in the program: without the settings file there is no built-in account.
    QFile::remove(QDir(testsupport::ProgramFolder()).filePath(sending::ArchivoAjustesCorreo()));
    FrmEnviar* f = dialogo();
    EXPECT_EQ(f->CuentaMail.Usuario, "");
    EXPECT_EQ(f->CuentaMail.Password, "");
}

TEST_F(CuentaMailTest, TheMessageAreaMakesRoomForTheWebPreview)
{
    const QString pagina = archivo(QStringLiteral("pie.htm"), "<html><body>Pie de p&aacute;gina</body></html>");
    const struct {
        const char* caso;
        bool conPagina;
        bool mostrarAntes;
        bool manual;
        bool vista;
        int alto;
    } casos[] = {
        {"no page", false, true, false, false, 5460},
        {"a page shown before sending", true, true, false, true, 1260},
        {"a page, not shown before", true, false, false, false, 5460},
        {"a page and a manual send", true, true, true, false, 5460},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        FrmEnviar* f = sending::FrmEnviarCompartido().get();
        f->ArchivoWeb = c.conPagina ? pagina : QString();
        f->MostrarAntes = c.mostrarAntes;
        f->EnvioManual = c.manual;
        f->Load();
        EXPECT_EQ(f->WebBrowser1->Visible(), c.vista);
        EXPECT_EQ(f->txtfields[3]->Height(), c.alto);
        EXPECT_TRUE(f->txtfields[3]->Visible());
        EXPECT_FALSE(f->WebBrowser1->RegisterAsDropTarget());
        if (c.vista) {
            EXPECT_EQ(f->WebBrowser1->Left(), 10);
            EXPECT_NEAR(f->WebBrowser1->Width(), f->Width() - 260, 15);
            EXPECT_EQ(f->WebBrowser1->LocationURL(), pagina);
        }
        f->Unload();
    }

    // In the task timer the preview takes the message box's place.
    data::hooks().nombrePrograma = [] { return QStringLiteral("QXTAREAS"); };
    FrmEnviar* f = sending::FrmEnviarCompartido().get();
    f->ArchivoWeb = pagina;
    f->MostrarAntes = true;
    f->Load();
    EXPECT_EQ(f->WebBrowser1->Top(), f->txtfields[3]->Top());
    EXPECT_EQ(f->WebBrowser1->Height(), 5460);
}

} // namespace
