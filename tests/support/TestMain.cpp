#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Every test binary runs against a program folder of its own, on the offscreen platform, so that
// no test depends on the machine's display, the developer's settings or another test's files.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keep test runs away from the developer's own settings and temporary files.
    QTemporaryDir home;
    home.setAutoRemove(!qEnvironmentVariableIsSet("REPORTES_KEEP_TEST_HOME"));
    qputenv("REPORTES_HOME", home.path().toUtf8());
    QDir(home.path()).mkpath("user/config");
    QDir(home.path()).mkpath("user/data");
    QDir(home.path()).mkpath("user/tmp");
    qputenv("XDG_CONFIG_HOME", (home.path() + "/user/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/user/data").toUtf8());
    qputenv("TMPDIR", (home.path() + "/user/tmp").toUtf8());
    QDir(home.path()).mkpath("user/runtime");
    QFile::setPermissions(home.path() + "/user/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/user/runtime").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");

    QApplication app(argc, argv);
    QApplication::setApplicationName("reportes-tests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
