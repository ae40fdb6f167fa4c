#include "platform/sys/FakeServices.h"
#include "platform/sys/Folders.h"
#include "platform/sys/TempFiles.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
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

TEST(TempFiles, AFolderFullOfLeftoversGivesANewNameInOneStep)
{
    QTemporaryDir dir;
    // Thousands of leftovers of the same name, as a folder that was never emptied holds.
    for (const QString& f : {QStringLiteral("QR_AFIP.png"), QStringLiteral("QR_AFIP_x.png"), QStringLiteral("otro_9999.png")})
        QFile(dir.path() + '/' + f).open(QIODevice::WriteOnly);
    for (int i = 1; i <= 6000; ++i)
        QFile(dir.path() + QStringLiteral("/QR_AFIP_%1.png").arg(i)).open(QIODevice::WriteOnly);
    QElapsedTimer clock;
    clock.start();
    QStringList made;
    for (int i = 0; i < 400; ++i)
        made << QFileInfo(sys::createUniqueFile(dir.path(), "QR_AFIP", ".png")).fileName();
    // Trying every taken name in turn costs 400 x 6000 attempts; one reading of the folder does not.
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_EQ(made.first(), "QR_AFIP_6001.png");
    EXPECT_EQ(made.last(), "QR_AFIP_6400.png");
    EXPECT_EQ(QSet<QString>(made.begin(), made.end()).size(), 400);
    // The plain name is still the first choice once it is free again.
    QFile::remove(dir.path() + "/QR_AFIP.png");
    EXPECT_EQ(QFileInfo(sys::createUniqueFile(dir.path(), "QR_AFIP", ".png")).fileName(), "QR_AFIP.png");
}
