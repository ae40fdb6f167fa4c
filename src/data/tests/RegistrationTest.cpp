#include "data/DataHooks.h"
#include "data/Registration.h"
#include "platform/sys/Environment.h"
#include "platform/sys/FakeServices.h"
#include "platform/sys/Folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace data;

namespace {

TEST(Registration, CommandLineOfTheRegistrationProgram)
{
    EXPECT_EQ(LineaComandoRegistroODBC("srv01:1450", "Contab1"), QString("Server=srv01:1450;DB=Contab1;"));
}

TEST(Registration, ShortcutArgumentsCarryNoPassword)
{
    EXPECT_EQ(ArgumentosAccesoDirecto("srv01", "Contab1", "juan"),
              QString(" ; @server=srv01; @dbname=Contab1; @usuario=juan; @Password=; @ParametroAdicional=; "
                      "kbzu@ ; @UsuarioLogeado = ; @Caja=;"));
    EXPECT_TRUE(ArgumentosAccesoDirecto(" s ", "d", "").contains("; @usuario=; @Password=;"));
    EXPECT_TRUE(ArgumentosAccesoDirecto(" s ", "d", "").startsWith(" ; @server= s ; @dbname=d"));
}

TEST(Registration, DesktopEntryQuotesTheCommandLine)
{
    EXPECT_EQ(CitarArgumentoExec("/opt/app/reportes"), QString("\"/opt/app/reportes\""));
    // `"`, `$`, backquote and backslash are escaped inside the quotes, and the file escapes the
    // backslashes once more; "%" is doubled.
    EXPECT_EQ(CitarArgumentoExec("a\"b$c`d\\e%f"), QString("\"a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f\""));
    const QString entry = ContenidoAccesoDirecto("Reportes", "/opt/app/reportes", " ; @server=s; kbzu@ ;");
    EXPECT_EQ(entry, QString("[Desktop Entry]\nType=Application\nVersion=1.0\nName=Reportes\n"
                             "Exec=\"/opt/app/reportes\" \" ; @server=s; kbzu@ ;\"\n"
                             "Icon=/opt/app/reportes\nTerminal=false\n"));
}

TEST(Registration, ShortcutFileInTheDesktopFolder)
{
    QTemporaryDir desk;
    sys::setEnvironmentValue("XDG_DESKTOP_DIR", desk.path());
    EXPECT_EQ(ArchivoAccesoDirecto(" Reportes "), desk.path() + "/Reportes.desktop");
    // A title is never a path.
    EXPECT_EQ(ArchivoAccesoDirecto("../x/y"), desk.path() + "/_.-x-y.desktop");
    EXPECT_EQ(ArchivoAccesoDirecto("  "), desk.path() + "/" + NombrePrograma() + ".desktop");
    sys::unsetEnvironmentValue("XDG_DESKTOP_DIR");
}

TEST(Registration, StartsTheProgramOfTheProgramFolderWithAnArgumentList)
{
    sys::FakeServices fake;
    sys::ScopedServices scoped(fake);
    const QString folder = sys::programFolder();
    EXPECT_EQ(ProgramaRegistroODBC(), QString());
    EXPECT_FALSE(IniciarRegistroODBC("srv", "db"));
    EXPECT_TRUE(fake.processes.empty());

    {
        QFile f(folder + "/odbc.EXE");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(IniciarRegistroODBC("srv01:1450; rm -rf /", "Contab1"));
    ASSERT_EQ(fake.processes.size(), 1u);
    EXPECT_EQ(fake.processes[0].program, folder + "/odbc.EXE");
    EXPECT_EQ(fake.processes[0].arguments, QStringList{"Server=srv01:1450; rm -rf /;DB=Contab1;"});
    EXPECT_TRUE(fake.processes[0].detached);
    QFile::remove(folder + "/odbc.EXE");
}

} // namespace
