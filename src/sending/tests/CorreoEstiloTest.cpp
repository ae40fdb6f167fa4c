// The styled mail of an HTML page to an account's addresses, from the signed-on user's own
// address.

#include "sending/tests/EnvioFixture.h"

#include "platform/maker/ServiciosSistema.h"

namespace {

using enviotest::EnvioTest;
using sending::FrmEnviar;

class CorreoEstiloTest : public EnvioTest {
protected:
    QString extraSql() const override
    {
        return QStringLiteral(
            "UPDATE TA_USUARIOS SET email_usuario = 'laura.benitez@delplata.example' WHERE NOMBRE = 'ADMIN';"
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('1130101001', 'Supermercados La Estrella S.A.');"
            "INSERT INTO MA_CUENTASADIC (Codigo, mail) VALUES "
            "('1130101001', 'compras@supermercados.example;pagos@supermercados.example');"
            "INSERT INTO TA_CLASIFICACIONES (CODIGO, DESCRIPCION) VALUES ('01', 'Vencido');");
    }

    void SetUp() override
    {
        EnvioTest::SetUp();
        app::gUsuarioLogeado = QStringLiteral("ADMIN");
        QFile::remove(css());
    }

    static QString css() { return maker::gSistema().CarpetaTemporal() + QStringLiteral("Style_CtrlDIFF.css"); }
};

TEST_F(CorreoEstiloTest, ThePageGoesToTheAccountsAddressesFromTheUsersOwnAddress)
{
    const QString pagina = archivo(QStringLiteral("Control de diferencias.html"),
                                   "<HTML><BODY>\r\n<P>Saldo de la cuenta\r\ncorriente al 30/09/2025</P>\r\n</BODY></HTML>\r\n");
    FrmEnviar* f = sending::FrmEnviarCompartido().get();
    QString cuenta = QStringLiteral("1130101001");
    QString arch = pagina;
    f->EnviarMail_Especial(cuenta, arch);

    // Shown, not waited for.
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->MostrarAntes);
    EXPECT_EQ(f->ArchivoWeb, pagina);
    EXPECT_EQ(f->CarpetaTemporalMail, maker::gSistema().CarpetaTemporal());
    EXPECT_EQ(f->Caja(QStringLiteral("Para"))->Text(), "compras@supermercados.example;pagos@supermercados.example");
    EXPECT_EQ(f->Caja(QStringLiteral("De"))->Text(), "laura.benitez@delplata.example");
    // The lines joined with nothing between them: the word at the end of one meets the next.
    EXPECT_EQ(f->Caja(QStringLiteral("Mensaje"))->Text(),
              "<HTML><BODY><P>Saldo de la cuentacorriente al 30/09/2025</P></BODY></HTML>");
    EXPECT_EQ(f->txtAttach->Text(), pagina + QStringLiteral(";"));
    // The style sheet of such pages, with the classifications' rules.
    ASSERT_TRUE(QFileInfo::exists(css()));
    EXPECT_TRUE(testsupport::ReadText(css()).contains(QStringLiteral("body { background-color: #FFFFFF }")));
}

TEST_F(CorreoEstiloTest, AnAccountWithoutAddressesLeavesTheAddresseeEmptyAndNoPageShowsNothing)
{
    const QString pagina = archivo(QStringLiteral("saldo.htm"), "<P>x</P>");
    FrmEnviar* f = sending::FrmEnviarCompartido().get();
    QString cuenta = QStringLiteral("2110101099");
    QString arch = pagina;
    f->EnviarMail_Especial(cuenta, arch);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Caja(QStringLiteral("Para"))->Text(), "");
    f->closeForEnd();
    sending::FrmEnviarCompartido().reset();

    // Without a page nothing is read, no style sheet is written and nothing is shown.
    f = sending::FrmEnviarCompartido().get();
    cuenta = QStringLiteral("1130101001");
    arch.clear();
    QFile::remove(css());
    f->EnviarMail_Especial(cuenta, arch);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(QFileInfo::exists(css()));
    EXPECT_EQ(f->txtAttach->Text(), "");

    // A page that cannot be read goes back to the caller.
    arch = QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("no-esta.htm"));
    EXPECT_THROW(f->EnviarMail_Especial(cuenta, arch), vb::VbError);
}

} // namespace
