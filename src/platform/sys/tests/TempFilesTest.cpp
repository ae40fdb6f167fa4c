#include "platform/sys/FakeServices.h"
#include "platform/sys/Folders.h"
#include "platform/sys/TempFiles.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(TempFiles, TimeOfDayNameKeepsItsFormAndGetsASuffixOnAClash)
{
    sys::FakeServices fake;
    fake.clock = QDateTime(QDate(2024, 6, 1), QTime(14, 5, 9));
    sys::ScopedServices use(fake);
    QTemporaryDir dir;

    const QString first = sys::createUniqueFile(dir.path(), "", "RPT");
    const QString second = sys::createUniqueFile(dir.path(), "", ".RPT");
    const QString third = sys::createUniqueFile(dir.path(), "", ".RPT");
    EXPECT_EQ(first, dir.path() + "/140509.RPT");
    EXPECT_EQ(second, dir.path() + "/140509_1.RPT");
    EXPECT_EQ(third, dir.path() + "/140509_2.RPT");
    for (const QString& f : {first, second, third})
        EXPECT_TRUE(QFileInfo::exists(f));
}

TEST(TempFiles, NeverWritesThroughAPlantedLinkNorOverAnExistingFile)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.path() + "/victima.txt";
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("intacto");
    }
    ASSERT_TRUE(QFile::link(victim, dir.path() + "/informe.pdf"));

    const QString path = sys::createUniqueFile(dir.path(), "informe", "pdf");
    EXPECT_EQ(path, dir.path() + "/informe_1.pdf");
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "intacto");
}

TEST(TempFiles, NewFilesAreTheUsersOnlyAndNamesCannotLeaveTheFolder)
{
    QTemporaryDir dir;
    const QString path = sys::createUniqueFile(dir.path(), "..\\..\\x/y", "");
    EXPECT_EQ(QFileInfo(path).absolutePath(), dir.path());
    EXPECT_EQ(QFileInfo(path).fileName(), ".._.._x_y");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
}

TEST(TempFiles, GoToThePrivateTemporaryFolder)
{
    const QString path = sys::uniqueTempFile("envio", ".html");
    EXPECT_EQ(QFileInfo(path).absolutePath(), sys::privateTempFolder());
    EXPECT_EQ(QFileInfo(path).fileName(), "envio.html");
    QFile::remove(path);
}

TEST(TempFiles, AFolderThatTakesNoFileIsAnError)
{
    QTemporaryDir dir;
    try {
        sys::createUniqueFile(dir.path() + "/no/existe", "a", "txt");
        FAIL() << "expected an error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 75);
        EXPECT_TRUE(e.Description.contains("no/existe/a.txt"));
    }
}
