// Print spools left behind by a program that was killed, and those of programs still running.

#include "platform/report/SavedReport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace report;

namespace {

void envejecer(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

QString vacio(const QString& carpeta, const QString& nombre)
{
    const QString path = carpeta + QLatin1Char('/') + nombre;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RPTQSAV1");
    return path;
}

// A child process that writes a spool, tells its path and waits to be killed.
struct Escritor {
    pid_t pid = -1;
    QString path;

    explicit Escritor(const QString& carpeta)
    {
        int tubo[2];
        if (::pipe(tubo) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::close(tubo[0]);
            SavedReportWriter w(carpeta);
            const QByteArray p = QFile::encodeName(w.path()) + '\n';
            (void)!::write(tubo[1], p.constData(), size_t(p.size()));
            for (;;)
                ::pause();
        }
        ::close(tubo[1]);
        QByteArray leido;
        char c;
        while (::read(tubo[0], &c, 1) == 1 && c != '\n')
            leido += c;
        ::close(tubo[0]);
        path = QFile::decodeName(leido);
    }
    void matar()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
    ~Escritor() { matar(); }
};

TEST(Spools, OnlyWhatNoLivingProgramHoldsIsRemoved)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());

    // Another program still printing, and one that was killed in the middle of a print.
    Escritor vivo(carpeta.path());
    Escritor muerto(carpeta.path());
    ASSERT_TRUE(QFileInfo::exists(vivo.path));
    ASSERT_TRUE(QFileInfo::exists(muerto.path));
    muerto.matar();
    ASSERT_TRUE(QFileInfo::exists(muerto.path));   // a killed program removes nothing
    // This program's own print, in progress.
    SavedReportWriter propio(carpeta.path());
    // A spool of an older run that nobody holds, and other files of the folder.
    const QString viejo = vacio(carpeta.path(), QStringLiteral("spool-Ab12Cd.rptq"));
    const QString otro = vacio(carpeta.path(), QStringLiteral("QR_AFIP-1.png"));
    for (const QString& p : {vivo.path, muerto.path, propio.path(), viejo, otro})
        envejecer(p);

    EXPECT_EQ(RemoveStaleSpools(carpeta.path()), 2);
    EXPECT_TRUE(QFileInfo::exists(vivo.path));
    EXPECT_FALSE(QFileInfo::exists(muerto.path));
    EXPECT_TRUE(QFileInfo::exists(propio.path()));
    EXPECT_FALSE(QFileInfo::exists(viejo));
    EXPECT_TRUE(QFileInfo::exists(otro));

    // Once the other program is gone too, its spool goes at the next start.
    vivo.matar();
    EXPECT_EQ(RemoveStaleSpools(carpeta.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(vivo.path));
    EXPECT_TRUE(QFileInfo::exists(propio.path()));
}

TEST(Spools, AFreshSpoolIsLeftToTheProgramThatIsMakingIt)
{
    QTemporaryDir carpeta;
    const QString nuevo = vacio(carpeta.path(), QStringLiteral("spool-Zz99Yy.rptq"));
    EXPECT_EQ(RemoveStaleSpools(carpeta.path()), 0);
    EXPECT_TRUE(QFileInfo::exists(nuevo));
    EXPECT_EQ(RemoveStaleSpools(carpeta.path(), 0), 1);
    EXPECT_FALSE(QFileInfo::exists(nuevo));

    // A link that looks like a spool is not followed to what it points at.
    const QString fuera = vacio(carpeta.path(), QStringLiteral("importante.txt"));
    envejecer(fuera);
    ASSERT_TRUE(QFile::link(fuera, carpeta.path() + QStringLiteral("/spool-link00.rptq")));
    RemoveStaleSpools(carpeta.path(), 0);
    EXPECT_TRUE(QFileInfo::exists(fuera));
}

} // namespace
