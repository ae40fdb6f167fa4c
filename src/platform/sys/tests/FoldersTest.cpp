#include "platform/sys/Environment.h"
#include "platform/sys/FakeServices.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets an environment variable for one test and puts the old value back after it.
class EnvGuard {
public:
    EnvGuard(const char* name, const QString& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~EnvGuard()
    {
        if (wasSet_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool wasSet_;
    QByteArray old_;
};

int modeOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return st.st_mode & 07777;
}

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

TEST(ProgramFolder, IsReportesHomeWhenSet)
{
    QTemporaryDir dir;
    EnvGuard home("REPORTES_HOME", dir.path() + "/");
    EXPECT_EQ(sys::programFolder(), dir.path());
}

TEST(ProgramFolder, IsTheExecutablesFolderWithoutReportesHome)
{
    EnvGuard home("REPORTES_HOME", "");
    EXPECT_EQ(sys::programFolder(), QCoreApplication::applicationDirPath());
}

TEST(PrivateTempFolder, IsOursWithMode0700UnderTmpdir)
{
    QTemporaryDir tmp;
    EnvGuard t("TMPDIR", tmp.path());
    const QString folder = sys::privateTempFolder();
    EXPECT_EQ(QFileInfo(folder).absolutePath(), tmp.path());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(sys::privateTempFolder(), folder);
}

TEST(PrivateTempFolder, TightensAnOpenFolderOfOurs)
{
    QTemporaryDir tmp;
    EnvGuard t("TMPDIR", tmp.path());
    const QString usual = tmp.path() + QStringLiteral("/reportes-%1").arg(::geteuid());
    ASSERT_TRUE(QDir().mkdir(usual));
    ::chmod(QFile::encodeName(usual).constData(), 0777);
    EXPECT_EQ(sys::privateTempFolder(), usual);
    EXPECT_EQ(modeOf(usual), 0700);
}

TEST(PrivateTempFolder, NeverFollowsALinkPlantedUnderItsName)
{
    QTemporaryDir tmp;
    QTemporaryDir elsewhere;
    EnvGuard t("TMPDIR", tmp.path());
    const QString usual = tmp.path() + QStringLiteral("/reportes-%1").arg(::geteuid());
    ASSERT_TRUE(QFile::link(elsewhere.path(), usual));
    const QString folder = sys::privateTempFolder();
    EXPECT_NE(folder, usual);
    EXPECT_TRUE(folder.startsWith(usual + "-")) << folder.toStdString();
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST(UserFolders, FollowXdgAndArePrivate)
{
    QTemporaryDir dir;
    EnvGuard data("XDG_DATA_HOME", dir.path() + "/data");
    EnvGuard config("XDG_CONFIG_HOME", dir.path() + "/config");
    EXPECT_EQ(sys::userDataFolder(), dir.path() + "/data/reportes");
    EXPECT_EQ(sys::userConfigFolder(), dir.path() + "/config/reportes");
    EXPECT_EQ(modeOf(dir.path() + "/data/reportes"), 0700);
    EXPECT_EQ(modeOf(dir.path() + "/config/reportes"), 0700);
}

TEST(UserFolders, IgnoreARelativeXdgValue)
{
    EnvGuard data("XDG_DATA_HOME", "relativo/data");
    EXPECT_EQ(sys::userDataFolder(), QDir::homePath() + "/.local/share/reportes");
}

class OutputFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/prog"));
        home = std::make_unique<EnvGuard>("REPORTES_HOME", dir.path() + "/prog");
        data = std::make_unique<EnvGuard>("XDG_DATA_HOME", dir.path() + "/data");
    }
    void makeProgramFolderReadOnly()
    {
        fake.readOnlyFolders << dir.path() + "/prog";
    }

    QTemporaryDir dir;
    sys::FakeServices fake;
    sys::ScopedServices use{fake};
    std::unique_ptr<EnvGuard> home;
    std::unique_ptr<EnvGuard> data;
};

TEST_F(OutputFolder, IsTheProgramFolderWhenWritable)
{
    EXPECT_EQ(sys::programOutputFolder(), dir.path() + "/prog");
    EXPECT_EQ(sys::outputPath("QXERR.LOG"), dir.path() + "/prog/QXERR.LOG");
}

TEST_F(OutputFolder, IsTheUsersDataFolderWhenTheProgramFolderIsReadOnly)
{
    touch(dir.path() + "/prog/hv700pr.ini");
    makeProgramFolderReadOnly();
    EXPECT_EQ(sys::programOutputFolder(), dir.path() + "/data/reportes");
    EXPECT_EQ(sys::outputPath("QXERR.LOG"), dir.path() + "/data/reportes/QXERR.LOG");
    // Reading takes the program's file until the program has written its own copy.
    EXPECT_EQ(sys::readPath("HV700PR.INI"), dir.path() + "/prog/hv700pr.ini");
    touch(dir.path() + "/data/reportes/hv700pr.ini");
    EXPECT_EQ(sys::readPath("HV700PR.INI"), dir.path() + "/data/reportes/hv700pr.ini");
}

TEST(WritableFolder, IsTriedNotGuessed)
{
    QTemporaryDir dir;
    EXPECT_TRUE(sys::isWritableFolder(dir.path()));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // Not writable for anybody, whatever the mode bits say.
    EXPECT_FALSE(sys::isWritableFolder("/proc/self"));
    EXPECT_FALSE(sys::isWritableFolder(dir.path() + "/falta"));
    EXPECT_FALSE(sys::isWritableFolder(""));
}

TEST(FileLookup, FindsNamesWhateverTheirCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Reportes/Styles"));
    touch(dir.path() + "/Reportes/Styles/Azul.cjstyles");
    touch(dir.path() + "/HV700p.INI");

    struct Case {
        const char* given;
        const char* expected;
    } cases[] = {
        {"hv700p.ini", "/HV700p.INI"},
        {"HV700p.INI", "/HV700p.INI"},
        {"reportes\\styles\\AZUL.CJSTYLES", "/Reportes/Styles/Azul.cjstyles"},
        {"REPORTES/Styles/nuevo.txt", "/Reportes/Styles/nuevo.txt"},
        {"otro\\Sub/x.txt", "/otro/Sub/x.txt"},
        {"./Reportes//STYLES/", "/Reportes/Styles"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sys::resolvePath(c.given, dir.path()), dir.path() + c.expected) << c.given;

    EXPECT_EQ(sys::findInFolder(dir.path(), "hv700P.ini"), dir.path() + "/HV700p.INI");
    EXPECT_EQ(sys::findInFolder(dir.path(), "falta.ini"), QString());
    EXPECT_TRUE(sys::existsIgnoringCase(dir.path() + "\\REPORTES\\styles\\azul.CJSTYLES"));
    EXPECT_FALSE(sys::existsIgnoringCase(dir.path() + "/Reportes/falta"));
}

TEST(FileLookup, PrefersTheExactNameAndHandlesAccents)
{
    QTemporaryDir dir;
    touch(dir.path() + "/datos.txt");
    touch(dir.path() + "/DATOS.TXT");
    touch(dir.path() + "/Año.txt");
    EXPECT_EQ(sys::findInFolder(dir.path(), "DATOS.TXT"), dir.path() + "/DATOS.TXT");
    EXPECT_EQ(sys::findInFolder(dir.path(), "datos.txt"), dir.path() + "/datos.txt");
    EXPECT_EQ(sys::findInFolder(dir.path(), "AÑO.TXT"), dir.path() + "/Año.txt");
}

TEST(Environment, ReadsSetsAndMatchesNamesIgnoringCase)
{
    sys::unsetEnvironmentValue("REPORTES_PRUEBA_VAR");
    EXPECT_FALSE(sys::environmentIsSet("REPORTES_PRUEBA_VAR"));
    EXPECT_EQ(sys::environmentValue("REPORTES_PRUEBA_VAR"), QString());

    sys::setEnvironmentValue("Reportes_Prueba_Var", "C:\\Temp");
    EXPECT_EQ(sys::environmentValue("REPORTES_PRUEBA_VAR"), "C:\\Temp");
    EXPECT_TRUE(sys::environmentIsSet("reportes_prueba_var"));
    sys::setEnvironmentValue("Reportes_Prueba_Var", "");
    EXPECT_TRUE(sys::environmentIsSet("REPORTES_PRUEBA_VAR"));
    EXPECT_EQ(sys::environmentValue("REPORTES_PRUEBA_VAR"), QString());

    sys::unsetEnvironmentValue("REPORTES_PRUEBA_VAR");
    EXPECT_FALSE(sys::environmentIsSet("Reportes_Prueba_Var"));
    EXPECT_EQ(sys::environmentValue(""), QString());
}
