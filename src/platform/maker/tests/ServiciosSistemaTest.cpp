#include "platform/maker/ServiciosSistema.h"
#include "platform/sys/FakeServices.h"
#include "platform/sys/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using maker::ServiciosSistema;
using maker::gSistema;

namespace {

void touch(const QString& path, bool executable = false)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

} // namespace

TEST(ServiciosSistema, StationIdentityIsHostInCapitalsAndLoginName)
{
    sys::FakeServices fake;
    fake.host = "caja-03";
    fake.user = "mgomez";
    sys::ScopedServices use(fake);
    EXPECT_EQ(gSistema().NombreEquipo(), "CAJA-03");
    EXPECT_EQ(gSistema().UsuarioWindows(), "mgomez");
    EXPECT_EQ(&gSistema(), &maker::gSistema());
}

TEST(ServiciosSistema, RealIdentityIsStableAcrossCalls)
{
    EXPECT_FALSE(gSistema().NombreEquipo().isEmpty());
    EXPECT_EQ(gSistema().NombreEquipo(), gSistema().NombreEquipo().toUpper());
    EXPECT_EQ(gSistema().UsuarioWindows(), gSistema().UsuarioWindows());
}

TEST(ServiciosSistema, CarpetaTemporalIsThePrivateFolderWithItsSeparator)
{
    const QString carpeta = gSistema().CarpetaTemporal();
    EXPECT_EQ(carpeta, sys::privateTempFolder() + "/");
    EXPECT_TRUE(QFileInfo(carpeta).isDir());
}

class EjecutarArchivo : public ::testing::Test {
protected:
    QTemporaryDir dir;
    sys::FakeServices fake;
    sys::ScopedServices use{fake};
};

TEST_F(EjecutarArchivo, OpensAQuotedPathWithBlanksWithTheDesktopProgram)
{
    touch(dir.path() + "/Informe Mensual.pdf");
    const QString quoted = '"' + dir.path() + "/informe mensual.PDF\"";
    EXPECT_GT(gSistema().EjecutarArchivo(0, "", quoted, "", "", 6), 32);
    EXPECT_GT(gSistema().EjecutarArchivo(dir.path() + "/Informe Mensual.pdf", 0), 32);
    ASSERT_EQ(fake.opened.size(), 2);
    EXPECT_EQ(fake.opened[0], QUrl::fromLocalFile(dir.path() + "/Informe Mensual.pdf"));
    EXPECT_TRUE(fake.processes.empty());
}

TEST_F(EjecutarArchivo, OpensLinksAndReportsWhatCouldNotBeOpened)
{
    EXPECT_EQ(gSistema().EjecutarArchivo("https://web.whatsapp.com/send?phone=5491155551234"),
              ServiciosSistema::kAbierto);
    ASSERT_EQ(fake.opened.size(), 1);
    EXPECT_EQ(fake.opened[0].host(), "web.whatsapp.com");

    EXPECT_EQ(gSistema().EjecutarArchivo(dir.path() + "/falta.pdf"),
              ServiciosSistema::kArchivoNoEncontrado);
    EXPECT_EQ(gSistema().EjecutarArchivo(""), ServiciosSistema::kArchivoNoEncontrado);
    touch(dir.path() + "/a.txt");
    EXPECT_EQ(gSistema().EjecutarArchivo(0, "print", dir.path() + "/a.txt", "", "", 1),
              ServiciosSistema::kSinPrograma);
    fake.openSucceeds = false;
    EXPECT_EQ(gSistema().EjecutarArchivo(dir.path() + "/a.txt"), ServiciosSistema::kSinPrograma);
    EXPECT_EQ(fake.opened.size(), 2);
}

TEST_F(EjecutarArchivo, WithParametersStartsTheProgramWithAnArgumentListAndNoShell)
{
    touch(dir.path() + "/zoror", true);
    const long r = gSistema().EjecutarArchivo(0, "open", "ZOROR", "-u \"a b\" x;rm -rf /", dir.path(), 1);
    EXPECT_EQ(r, ServiciosSistema::kAbierto);
    ASSERT_EQ(fake.processes.size(), 1u);
    EXPECT_EQ(fake.processes[0].program, dir.path() + "/zoror");
    EXPECT_EQ(fake.processes[0].arguments, (QStringList{"-u", "a b", "x;rm", "-rf", "/"}));
    EXPECT_EQ(fake.processes[0].workingFolder, dir.path());
    EXPECT_TRUE(fake.processes[0].detached);

    touch(dir.path() + "/datos.txt");
    EXPECT_EQ(gSistema().EjecutarArchivo(0, "", dir.path() + "/datos.txt", "-x", "", 1),
              ServiciosSistema::kSinPrograma);
    EXPECT_EQ(fake.processes.size(), 1u);
}
