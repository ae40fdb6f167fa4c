#include "platform/maker/ArchivoIni.h"
#include "platform/sys/FakeServices.h"
#include "platform/sys/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using maker::gIni;

namespace {

// A program folder of its own with the fixture under another letter case.
class ArchivoIniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previoHome = qgetenv("REPORTES_HOME");
        previoDatos = qgetenv("XDG_DATA_HOME");
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/prog"));
        qputenv("REPORTES_HOME", (dir.path() + "/prog").toUtf8());
        qputenv("XDG_DATA_HOME", (dir.path() + "/datos").toUtf8());
        ASSERT_TRUE(QFile::copy(TEST_DATA_DIR "/HV700p.INI", dir.path() + "/prog/hv700p.ini"));
    }
    void TearDown() override
    {
        qputenv("REPORTES_HOME", previoHome);
        qputenv("XDG_DATA_HOME", previoDatos);
    }

    QTemporaryDir dir;
    QByteArray previoHome;
    QByteArray previoDatos;
};

} // namespace

TEST_F(ArchivoIniTest, ReadsAFileOfTheProgramFolderWhateverItsLetterCase)
{
    struct { const char* seccion; const char* clave; const char* esperado; } cases[] = {
        {"Inicio", "HelpFile", "C:\\Sistema\\Ayuda.chm"},
        {"INICIO", "helpfile", "C:\\Sistema\\Ayuda.chm"},
        {"Inicio", "Vacio", "pred"},
        {"Inicio", "Falta", "pred"},
        {"Falta", "HelpFile", "pred"},
        {"operadorStyles", "Styles", "3"},
        {"Café", "Menú", "Café con leche"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gIni().LeerValor("HV700p.INI", c.seccion, c.clave, "pred"), c.esperado)
            << c.seccion << "/" << c.clave;
    EXPECT_EQ(gIni().LeerValor("hv700P.ini", "Inicio", "HelpFile", ""), "C:\\Sistema\\Ayuda.chm");
    EXPECT_EQ(gIni().LeerValor("otro.ini", "Inicio", "HelpFile", "Manual.chm"), "Manual.chm");
    EXPECT_EQ(gIni().LeerValor("", "Inicio", "HelpFile", "Manual.chm"), "Manual.chm");
    EXPECT_EQ(&gIni(), &maker::gIni());
}

TEST_F(ArchivoIniTest, AFullPathIsReadWhereItPoints)
{
    EXPECT_EQ(gIni().LeerValor(dir.path() + "\\PROG\\HV700P.INI", "Inicio", "HelpFile", ""),
              "C:\\Sistema\\Ayuda.chm");
}

TEST_F(ArchivoIniTest, TheUsersOwnCopyCountsWhenTheProgramFolderIsReadOnly)
{
    sys::FakeServices fake;
    fake.readOnlyFolders << dir.path() + "/prog";
    sys::ScopedServices use(fake);
    EXPECT_EQ(gIni().LeerValor("HV700p.INI", "OPERADORStyles", "Styles", "0"), "3");
    {
        QFile propia(sys::userDataFolder() + "/HV700P.INI");
        ASSERT_TRUE(propia.open(QIODevice::WriteOnly));
        propia.write("[OPERADORStyles]\r\nStyles=7\r\n");
    }
    EXPECT_EQ(gIni().LeerValor("HV700p.INI", "OPERADORStyles", "Styles", "0"), "7");
}
