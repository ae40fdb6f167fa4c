#include "DbFixture.h"

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "data/SavedConnections.h"
#include "data/frmAcceso.h"
#include "platform/sys/Environment.h"
#include "platform/sys/FakeServices.h"
#include "platform/sys/Folders.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiTesting.h"
#include "platform/vb/Cp1252.h"
#include "support/files/Files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace data;

namespace {

QString basesPath()
{
    return sys::programFolder() + "/BASES.TXT";
}

// Saved connections as an operator's workstation holds them: a port, a key in small letters,
// a CP1252 name, an old clear-text password and a last line without its line break.
void writeFixture()
{
    QFile::remove(basesPath());
    ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_DATA_DIR "/BASES.TXT"), basesPath()));
    QFile::setPermissions(basesPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}


class FrmAccesoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeFixture();
        gUsuarioLogeado.clear();
        gPasswordLogeado.clear();
    }
    void TearDown() override
    {
        if (frmAcceso* f = FrmAccesoCargado())
            f->Unload();
        QFile::remove(basesPath());
    }
    sys::FakeServices fake;
    sys::ScopedServices scoped{fake};
    uitest::Boxes boxes;
};

TEST_F(FrmAccesoTest, ListFromTheSavedConnectionsFirstChosen)
{
    frmAcceso* f = FrmAcceso();
    ui::Load(f);
    ASSERT_EQ(f->lstBases->ListCount(), 4);
    EXPECT_EQ(f->lstBases->List(0), QString("CONTAB1 / SRV01"));
    EXPECT_EQ(f->lstBases->List(1), QString("contab2 / srv02"));
    EXPECT_EQ(f->lstBases->List(2), QString("COMPAÑÍA / SRVÑ"));
    EXPECT_EQ(f->lstBases->List(3), QString("ULTIMA / SRV04"));
    // The first entry is chosen: server cut at its port, upper-cased; port in its box.
    EXPECT_EQ(f->lstBases->ListIndex(), 0);
    EXPECT_EQ(f->TxtServidor->Text(), QString("SRV01"));
    EXPECT_EQ(f->TxtPuerto->Text(), QString("1450"));
    EXPECT_EQ(f->TxtDbName->Text(), QString("Contab1"));
    // The saved user and password are never shown; the password box shows no placeholder.
    EXPECT_EQ(f->TxtUserId->Text(), QString("Ingrese el usuario"));
    EXPECT_EQ(f->TxtUserPassword->Text(), QString());
}

TEST_F(FrmAccesoTest, ServerWithoutPortKeepsPortBoxAndIsCopiedAsSaved)
{
    frmAcceso* f = FrmAcceso();
    ui::Load(f);
    f->TxtUserId->Text("juan");
    f->TxtUserPassword->Text("secreta");
    f->lstBases->ListIndex(1);
    EXPECT_EQ(f->TxtServidor->Text(), QString("srv02"));
    EXPECT_EQ(f->TxtPuerto->Text(), QString("1450"));
    EXPECT_EQ(f->TxtDbName->Text(), QString("Contab2"));
    EXPECT_EQ(f->TxtUserPassword->Text(), QString());
    f->lstBases->ListIndex(2);
    EXPECT_EQ(f->TxtServidor->Text(), QString("SRVÑ"));
    EXPECT_EQ(f->TxtPuerto->Text(), QString("1500"));
    EXPECT_EQ(f->TxtDbName->Text(), QString("Compañía"));
    // The unterminated last line is read as a whole record.
    f->lstBases->ListIndex(3);
    EXPECT_EQ(f->TxtServidor->Text(), QString("srv04"));
    EXPECT_EQ(f->TxtDbName->Text(), QString("Ultima"));
}

TEST_F(FrmAccesoTest, KeysAreComparedExactly)
{
    frmAcceso* f = FrmAcceso();
    ui::Load(f);
    f->servidorEncontrado.clear();
    f->DatosBase("contab1 / srv01");
    EXPECT_EQ(f->servidorEncontrado, QString());
    f->DatosBase("CONTAB1 / SRV01");
    EXPECT_EQ(f->servidorEncontrado, QString("srv01:1450"));
    EXPECT_EQ(f->passwordEncontrada, QString("Contab1"));
    f->servidorEncontrado.clear();
    f->DatosBase("CONTAB2 / SRV02");
    EXPECT_EQ(f->servidorEncontrado, QString());
}

TEST_F(FrmAccesoTest, EmptiedBoxShowsItsPlaceholderSelected)
{
    frmAcceso* f = FrmAcceso();
    uitest::showActive(*f);
    f->TxtDbName->SetFocus();
    f->TxtDbName->SelStart(0);
    f->TxtDbName->SelLength(100);
    uitest::keyClick(f->TxtDbName, Qt::Key_Backspace);
    EXPECT_EQ(f->TxtDbName->Text(), QString("ingrese el nombre de la base de datos"));
    EXPECT_EQ(f->TxtDbName->SelStart(), 0);
    EXPECT_EQ(f->TxtDbName->SelLength(), 37);
    // Typing replaces the placeholder.
    uitest::typeText(f->TxtDbName, "Nueva");
    EXPECT_EQ(f->TxtDbName->Text(), QString("Nueva"));
    f->TxtServidor->Text("  ");
    EXPECT_EQ(f->TxtServidor->Text(), QString("ingrese el nombre del servidor e instancia"));
    f->TxtUserPassword->Text("");
    EXPECT_EQ(f->TxtUserPassword->Text(), QString());
}

TEST_F(FrmAccesoTest, EnterMovesThroughTheBoxesWithoutConnecting)
{
    frmAcceso* f = FrmAcceso();
    uitest::showActive(*f);
    f->TxtServidor->SetFocus();
    uitest::keyClick(f->TxtServidor, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->bcAceptar->focusTarget());
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(f->Aceptar);
    f->TxtUserId->SetFocus();
    uitest::keyClick(f->TxtUserId, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->TxtUserPassword->focusTarget());
    uitest::keyClick(f->TxtUserPassword, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->TxtDbName->focusTarget());
    uitest::keyClick(f->TxtDbName, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->TxtServidor->focusTarget());
}

TEST_F(FrmAccesoTest, DoubleClickAcceptsChosenEntryWithEmptyUser)
{
    uitest::Modals modals;
    modals.expect<frmAcceso>([](frmAcceso& f) {
        f.lstBases->ListIndex(1);
        ASSERT_TRUE(f.lstBases->DblClick);
        f.lstBases->DblClick();
    });
    gUsuarioLogeado = "antes";
    const RespuestaConexion r = PedirConexionConDialogo("X", "Y", "juan", "pwd");
    EXPECT_TRUE(r.aceptar);
    EXPECT_EQ(r.dbName, QString("Contab2"));
    EXPECT_EQ(r.servidor, QString("srv02"));
    EXPECT_EQ(r.plataforma, 0);
    EXPECT_EQ(gUsuarioLogeado, QString(""));
    EXPECT_EQ(gPasswordLogeado, QString(""));
    EXPECT_EQ(FrmAccesoCargado(), nullptr);
}

TEST_F(FrmAccesoTest, PromptFilledFromCallerAndCancelled)
{
    uitest::Modals modals;
    modals.expect<frmAcceso>([](frmAcceso& f) {
        EXPECT_EQ(f.TxtDbName->Text(), QString("MiBase"));
        EXPECT_EQ(f.TxtServidor->Text(), QString("srvX"));
        EXPECT_EQ(f.TxtUserId->Text(), QString("juan"));
        EXPECT_EQ(f.TxtUserPassword->Text(), QString("clave"));
        EXPECT_EQ(f.CboPlataformaDB->ListIndex(), 0);
        f.bcCancelar->Value(true);
    });
    const RespuestaConexion r = PedirConexionConDialogo("MiBase", "srvX", "juan", "clave");
    EXPECT_FALSE(r.aceptar);
}

TEST_F(FrmAccesoTest, ExistingKeyIsNotRegisteredAgain)
{
    const QByteArray before = testsupport::ReadBytes(basesPath());
    frmAcceso* f = FrmAcceso();
    ui::Load(f);
    f->TxtDbName->Text(" contab1");
    f->TxtServidor->Text("srv01:9999");
    boxes.answer(ui::vbOK);
    f->CmdRegistrar->Value(true);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QString("La conexion que intenta registrar ya existe "));
    EXPECT_EQ(boxes.last().title, QString("Atencion"));
    EXPECT_EQ(boxes.last().icon, ui::vbInformation);
    EXPECT_EQ(testsupport::ReadBytes(basesPath()), before);
}

TEST_F(FrmAccesoTest, ShortcutOnTheDesktopCarriesTheTypedConnection)
{
    QTemporaryDir desk;
    sys::setEnvironmentValue("XDG_DESKTOP_DIR", desk.path());
    frmAcceso* f = FrmAcceso();
    ui::Load(f);
    f->TxtServidor->Text("srv01");
    f->TxtDbName->Text("Contab1");
    f->TxtUserId->Text("");
    f->TxtUserPassword->Text("secreta");
    boxes.answer(ui::vbOK).answer(ui::vbOK);
    f->CmdLineaComando->Value(true);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QString("Acceso directo creado correctamente en el escritorio."));
    EXPECT_EQ(boxes.boxes()[0].title, QString("Acceso Directo"));
    const QStringList files = QDir(desk.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QByteArray entry = testsupport::ReadBytes(desk.filePath(files[0]));
    EXPECT_TRUE(entry.contains("; @server=srv01; @dbname=Contab1; @usuario=; @Password=; @ParametroAdicional=; "
                               "kbzu@ ; @UsuarioLogeado = ; @Caja=;"))
        << entry.constData();
    EXPECT_FALSE(entry.contains("secreta"));

    // A second one with the same title leaves the first as it was.
    f->CmdLineaComando->Value(true);
    EXPECT_EQ(boxes.boxes()[1].text, QString("El acceso directo ya existe."));
    EXPECT_EQ(testsupport::ReadBytes(desk.filePath(files[0])), entry);
    sys::unsetEnvironmentValue("XDG_DESKTOP_DIR");
}

TEST_F(FrmAccesoTest, EmptyFileListsNothing)
{
    QFile::remove(basesPath());
    {
        QFile e(basesPath());
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
        e.write("\r\n");
    }
    frmAcceso* f = FrmAcceso();
    ui::Load(f);
    EXPECT_EQ(f->lstBases->ListCount(), 0);
    EXPECT_EQ(f->lstBases->ListIndex(), -1);
}

class RegistroTest : public FrmAccesoTest {
protected:
    void SetUp() override
    {
        FrmAccesoTest::SetUp();
        datatest::reiniciar(gDB());
        ado::faults::clear();
        QFile odbc(sys::programFolder() + "/ODBC.exe");
        ASSERT_TRUE(odbc.open(QIODevice::WriteOnly));
    }
    void TearDown() override
    {
        QFile::remove(sys::programFolder() + "/ODBC.exe");
        datatest::reiniciar(gDB());
        ado::faults::clear();
        FrmAccesoTest::TearDown();
    }
    testdb::TestDatabase base = testdb::makeTestDatabase({}, "CONTAB");
};

TEST_F(RegistroTest, RegistrationTestsTheLoginAndWritesANewLine)
{
    gDB().gDBName = "OTRA";
    frmAcceso* f = FrmAcceso();
    ui::Load(f);
    f->TxtDbName->Text(" contab ");
    f->TxtServidor->Text(base.server() + " ");
    f->TxtPuerto->Text("");
    f->CmdRegistrar->Value(true);
    EXPECT_EQ(boxes.count(), 0);

    // Appended after the fixture's unterminated last line: a lone CR, the record, CR LF.
    const QByteArray bytes = testsupport::ReadBytes(basesPath());
    const QByteArray head = "ULTIMA / SRV04,Ultima,Ultima,Ultima,srv04\rCONTAB / SQLITE,contab,contab,";
    EXPECT_TRUE(bytes.contains(head)) << bytes.constData();
    EXPECT_TRUE(bytes.endsWith("," + base.server().toUtf8() + "\r\n"));
    ConexionGuardada c;
    ASSERT_TRUE(BuscarBase(basesPath(), "CONTAB / SQLITE", c));
    EXPECT_EQ(c.passwordGuardada, QString("contab"));
    EXPECT_FALSE(bytes.contains(",contab," + base.server().toUtf8())); // the stored form, not the name

    // The port goes nowhere: not into the line, not to the registration program.
    // The data source registration program of the program folder, with its one argument.
    ASSERT_EQ(fake.processes.size(), 1u);
    EXPECT_TRUE(fake.processes[0].program.endsWith("/ODBC.exe"));
    EXPECT_EQ(fake.processes[0].arguments, QStringList{"Server=" + base.server() + ";DB=contab;"});
    EXPECT_TRUE(fake.processes[0].detached);

    // The shared connection is closed; the list is refilled and shows the first entry again.
    EXPECT_EQ(gDB().gCnn.State(), ado::adStateClosed);
    EXPECT_EQ(f->lstBases->ListCount(), 5);
    EXPECT_EQ(f->lstBases->List(4), QString("CONTAB / SQLITE"));
    EXPECT_EQ(f->TxtDbName->Text(), QString("Contab1"));
}

TEST_F(RegistroTest, ConectarWithoutTheFileRegistersFirst)
{
    QFile::remove(basesPath());
    uitest::Modals modals;
    modals.expect<frmAcceso>([&](frmAcceso& f) {
        EXPECT_EQ(f.lstBases->ListCount(), 0);
        f.TxtDbName->Text("CONTAB");
        f.TxtServidor->Text(base.server());
        f.TxtUserId->Text("juan");
        f.bcAceptar->Value(true);
    });
    const RespuestaConexion r = PedirConexionConDialogo("", "", "", "");
    EXPECT_TRUE(r.aceptar);
    EXPECT_EQ(gUsuarioLogeado, QString("juan"));
    const QByteArray bytes = testsupport::ReadBytes(basesPath());
    EXPECT_TRUE(bytes.startsWith("CONTAB / SQLITE,CONTAB,CONTAB,")) << bytes.constData();
    EXPECT_EQ(bytes.count("\r\n"), 1);
}

TEST_F(RegistroTest, FailedTestFallsBackToTheTypedLogin)
{
    frmAcceso* f = FrmAcceso();
    ui::Load(f);
    f->TxtDbName->Text("CONTAB");
    f->TxtServidor->Text(base.server());
    f->TxtUserId->Text("sa");
    f->TxtUserPassword->Text("clave");
    // The test login fails once; the typed login then opens.
    gDB().gCnn.InjectOpenFailures(1);
    gUsuarioLogeado = "juan";
    f->CmdRegistrar->Value(true);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(gDB().gUsuario, QString("sa"));
    EXPECT_TRUE(testsupport::ReadBytes(basesPath()).contains("CONTAB / SQLITE,CONTAB,CONTAB,"));

    // Both fail: the open's own question, then the registration's message; nothing written.
    f->TxtDbName->Text("NUEVA");
    f->TxtServidor->Text(base.server());
    const QByteArray before = testsupport::ReadBytes(basesPath());
    gDB().gCnn.InjectOpenFailures(2);
    boxes.answer(ui::vbNo).answer(ui::vbOK);
    f->CmdRegistrar->Value(true);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[0].title, QString(" Error de Conexion a Base de Datos"));
    EXPECT_FALSE(boxes.boxes()[0].text.contains("clave"));
    EXPECT_EQ(boxes.boxes()[1].text, "NO SE PUDO CONECTAR AL SERVIDOR " + base.server()
                                         + " VERIFIQUE EL NOMBRE DE USUARIO Y PASSWORD INGRESADO");
    EXPECT_EQ(boxes.boxes()[1].title, QString("AVISO AL OPERADOR"));
    EXPECT_EQ(testsupport::ReadBytes(basesPath()), before);
}

// The start-up state: the command line named a database that does not open; the operator
// answers Yes, registers the right connection in the dialog and connects.
class RegistroTrasArranqueFallido : public RegistroTest {
protected:
    void arrancar(const std::function<void(frmAcceso&)>& enElDialogo)
    {
        gDB().gServidor = base.server();
        gDB().gDBName = "NOEXISTE";
        gDB().gUsuario = "NOEXISTE";
        gDB().gUserPassWord = "NOEXISTE";
        gUsuarioLogeado = "juan";
        boxes.answer(ui::vbYes);   // " - Desea Intentarlo Nuevamente??? "
        uitest::Modals modals;
        modals.expect<frmAcceso>([&](frmAcceso& f) {
            EXPECT_TRUE(gDB().gOpenFlag);
            EXPECT_EQ(gDB().gCnn.State(), ado::adStateClosed);
            f.TxtDbName->Text("CONTAB");
            f.TxtServidor->Text(base.server());
            enElDialogo(f);
            EXPECT_TRUE(testsupport::ReadBytes(basesPath()).contains("CONTAB / SQLITE,CONTAB,CONTAB,")) << testsupport::ReadBytes(basesPath()).constData();
            // The refilled list showed its first entry: the operator types the connection again.
            f.TxtDbName->Text("CONTAB");
            f.TxtServidor->Text(base.server());
            f.bcAceptar->Value(true);
        });
        gDB().OpenServerADODB(false, 3, "", true, true);
        EXPECT_TRUE(gDB().gOpenFlag);
        EXPECT_EQ(gDB().gCnn.State(), ado::adStateOpen);
        EXPECT_EQ(gDB().gDBName, QString("CONTAB"));
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.boxes()[0].title, QString(" Error de Conexion a Base de Datos"));
    }
};

TEST_F(RegistroTrasArranqueFallido, TheTestLoginOpensAndTheLineIsWritten)
{
    arrancar([&](frmAcceso& f) {
        f.CmdRegistrar->Value(true);
        EXPECT_EQ(fake.processes.size(), 1u);
    });
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(RegistroTrasArranqueFallido, TheFallbackLoginUsesTheTypedValues)
{
    arrancar([&](frmAcceso& f) {
        f.TxtUserId->Text("sa");
        f.TxtUserPassword->Text("clave");
        gDB().gCnn.InjectOpenFailures(1);   // the test login is refused
        f.CmdRegistrar->Value(true);
        EXPECT_EQ(gDB().gServidor, base.server());
        EXPECT_EQ(gDB().gUsuario, QString("sa"));
        EXPECT_EQ(gDB().gUserPassWord, QString("clave"));
        EXPECT_EQ(gDB().gCnn.State(), ado::adStateClosed);
    });
    EXPECT_EQ(boxes.count(), 1);
}

} // namespace
