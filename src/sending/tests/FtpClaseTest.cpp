#include "data/DB_Dll.h"
#include "support/servers/FtpServer.h"
#include "platform/skin/SkinFramework.h"
#include "platform/sys/FakeServices.h"
#include "platform/sys/Folders.h"
#include "platform/ui/UiTesting.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "sending/FrmMsg.h"
#include "sending/FrmNotificacionRecepcioon.h"
#include "sending/cDirList.h"
#include "sending/cFTP.h"
#include "sending/modFTP.h"
#include "support/files/Files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <utime.h>

using namespace sending;
using testservers::FtpServer;

namespace {

QByteArray bytes(int size, int seed = 1)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 31 + seed * 7 + i / 255) & 0xff);
    if (size >= 4)
        data.replace(0, 4, QByteArray("\r\n\x1a\0", 4));
    return data;
}

using Events = std::vector<std::pair<qint64, qint64>>;

class CFtpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        ftp.SetTransferBinary();
        ftp.FileTransferProgress = [this](qint64& current, qint64& total) { events.emplace_back(current, total); };
    }

    bool connect() { return ftp.OpenConnection("127.0.0.1", FtpServer::kUser, FtpServer::kPassword, server.port()); }

    FtpServer server;
    QTemporaryDir local;
    cFTP ftp;
    Events events;
};

} // namespace

TEST(CDirList, KeepsTheOrderAndFindsNamesWhateverTheirCase)
{
    cDirList list;
    const QDateTime t = vb::MakeDateTime(QDate(2024, 3, 5), QTime(9, 7, 2));
    list.Add(cDirList::kNormal, t, t, t, 10, "b.txt");
    list.Add(cDirList::kDirectory | cDirList::kReadOnly, t, t, t, 0, "Sub");
    list.Add(cDirList::kArchive | cDirList::kHidden | cDirList::kSystem | cDirList::kTemporary | cDirList::kCompressed
                 | cDirList::kOffline,
             t, t, t, -1, "a.txt");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(1).Filename, "b.txt");
    EXPECT_TRUE(list.Item(1).Normal);
    EXPECT_FALSE(list.Item(1).Directory);
    EXPECT_TRUE(list.Item("sub").Directory);
    EXPECT_TRUE(list.Item("SUB").ReadOnly);
    const cDirItem& all = list.Item(3);
    EXPECT_TRUE(all.Archive && all.Hidden && all.System && all.Temporary && all.Compressed && all.Offline);
    EXPECT_FALSE(all.Normal || all.ReadOnly || all.Directory);
    EXPECT_EQ(all.FileSize, -1);
    QStringList order;
    for (const cDirItem& item : list)
        order << item.Filename;
    EXPECT_EQ(order, QStringList({"b.txt", "Sub", "a.txt"}));

    auto errorOf = [](auto&& f) -> long {
        try {
            f();
        } catch (const vb::VbError& e) {
            return e.Number;
        }
        return 0;
    };
    EXPECT_EQ(errorOf([&] { list.Add(0, t, t, t, 0, "B.TXT"); }), 457);
    EXPECT_EQ(errorOf([&] { list.Item("falta"); }), 5);
    EXPECT_EQ(errorOf([&] { list.Item(0); }), 9);
    EXPECT_EQ(errorOf([&] { list.Item(4); }), 9);
    EXPECT_EQ(list.Find("falta"), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.begin(), list.end());
}

TEST(ModFtp, FileTimesBecomeLocalDates)
{
    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", "UTC");
    tzset();
    EXPECT_DOUBLE_EQ(vb::DateToSerial(QVariant(FileTimeToDate(116444736000000000ULL))), 25569.0);
    // Half a day and a second later.
    EXPECT_EQ(FileTimeToDate(116444736000000000ULL + 432010000000ULL), vb::MakeDateTime(QDate(1970, 1, 1), QTime(12, 0, 1)));
    qputenv("TZ", "America/Argentina/Buenos_Aires");
    tzset();
    EXPECT_EQ(FileTimeToDate(116444736000000000ULL), vb::MakeDateTime(QDate(1969, 12, 31), QTime(21, 0)));
    EXPECT_EQ(FileTimeToDate(DateToFileTime(QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC))),
              vb::MakeDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    if (previous.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    tzset();

    uitest::Boxes boxes;
    boxes.answer(ui::vbOK);
    EXPECT_EQ(FileTimeToDate(0xFFFFFFFFFFFFFFFFULL), vb::ToVbDate(QDate(1899, 12, 30)));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "87");
}

TEST(CFtpProgreso, TheProgressTextIsInMegabytes)
{
    cFTP ftp;
    EXPECT_EQ(ftp.MuestraMB(1048576, 2097152), "1,00 de 2,00 MB");
    EXPECT_EQ(ftp.MuestraMB(1572864, 1610612736), "1,50 de 1.536,00 MB");
    EXPECT_EQ(ftp.MuestraMB(600, 600), ",00 de ,00 MB");
}

TEST_F(CFtpTest, LogsInAndTellsWhyNot)
{
    ASSERT_TRUE(connect()) << ftp.GetLastErrorMessage().toStdString();
    EXPECT_TRUE(ftp.Connected());
    EXPECT_EQ(ftp.GetFTPDirectory(), "/");
    ftp.CloseConnection();
    EXPECT_FALSE(ftp.Connected());

    // The server's reply is the error text, and FrmMsg shows it.
    cFTP wrong;
    EXPECT_FALSE(wrong.OpenConnection("127.0.0.1", FtpServer::kUser, "clave-equivocada", server.port()));
    EXPECT_EQ(wrong.GetLastErrorMessage(), "530 Authentication failed.");
    EXPECT_EQ(gFrmMsg().Label1->Caption(), "530 Authentication failed.");
    EXPECT_FALSE(gFrmMsg().isVisible());

    cFTP quiet;
    quiet.OcultarMsg = true;
    gFrmMsg().Label1->Caption("...");
    EXPECT_FALSE(quiet.OpenConnection("127.0.0.1", "otro", "clave-equivocada", server.port()));
    EXPECT_TRUE(quiet.GetLastErrorMessage().startsWith("530"));
    EXPECT_FALSE(quiet.GetLastErrorMessage().contains("clave-equivocada"));
    EXPECT_EQ(gFrmMsg().Label1->Caption(), "...");

    server.stop();
    cFTP nobody;
    EXPECT_FALSE(nobody.OpenConnection("127.0.0.1", "u", "p", server.port()));
    EXPECT_TRUE(nobody.GetLastErrorMessage().startsWith("InternetConnect error code: 12029 Message: "))
        << nobody.GetLastErrorMessage().toStdString();
    EXPECT_FALSE(nobody.OpenConnection("127.0.0.1", "u", "p", 70000));
    EXPECT_EQ(nobody.GetLastErrorMessage(), "InternetConnect error code: 87 Message: El parámetro no es correcto.");
    // Nothing answers without a connection.
    EXPECT_EQ(nobody.GetFTPFileSize("x"), -2);
    EXPECT_TRUE(nobody.GetLastErrorMessage().startsWith("FtpFindFirstFile error code: 6 Message: "));
}

TEST_F(CFtpTest, ListsTheDirectoryIntoItsEntries)
{
    ASSERT_TRUE(server.put("informe.pdf", QByteArray(1234, 'x')));
    ASSERT_TRUE(server.put("Año.txt", "hola"));
    ASSERT_TRUE(QDir().mkpath(server.path("sub")));
    ASSERT_TRUE(QDir().mkpath(server.path("vacia")));
    const QDateTime when(QDate(2023, 7, 14), QTime(10, 20, 30), Qt::UTC);
    utimbuf times{when.toSecsSinceEpoch(), when.toSecsSinceEpoch()};
    ASSERT_EQ(utime(QFile::encodeName(server.path("informe.pdf")).constData(), &times), 0);
    ASSERT_TRUE(connect());

    cDirList* list = ftp.GetDirectoryListing("*.*");
    ASSERT_NE(list, nullptr) << ftp.GetLastErrorMessage().toStdString();
    EXPECT_EQ(list, &ftp.Directory());
    ASSERT_EQ(list->Count(), 4);
    const cDirItem& pdf = list->Item("INFORME.PDF");
    EXPECT_EQ(pdf.Filename, "informe.pdf");
    EXPECT_EQ(pdf.FileSize, 1234);
    EXPECT_TRUE(pdf.Normal);
    EXPECT_FALSE(pdf.Directory);
    const QDateTime localTime = when.toLocalTime();
    EXPECT_EQ(pdf.LastWriteTime, vb::MakeDateTime(localTime.date(), localTime.time()));
    EXPECT_EQ(pdf.LastAccessTime, pdf.LastWriteTime);
    EXPECT_EQ(list->Item(QString::fromUtf8("Año.txt")).FileSize, 4);
    EXPECT_TRUE(list->Item("sub").Directory);
    EXPECT_FALSE(list->Item("sub").Normal);

    EXPECT_EQ(ftp.GetFTPFileSize("informe.pdf"), 1234);
    EXPECT_EQ(ftp.GetFTPFileSize("falta.pdf"), -1);

    // An empty directory leaves the list empty and says nothing; a failure keeps the old text.
    ASSERT_TRUE(ftp.SetFTPDirectory("vacia"));
    EXPECT_EQ(ftp.GetFTPDirectory(), "/vacia");
    const QString before = ftp.GetLastErrorMessage();
    EXPECT_EQ(ftp.GetDirectoryListing("*.*"), nullptr);
    EXPECT_EQ(ftp.Directory().Count(), 0);
    EXPECT_EQ(ftp.GetLastErrorMessage(), before);

    EXPECT_FALSE(ftp.SetFTPDirectory("falta"));
    EXPECT_EQ(ftp.GetLastErrorMessage(), "550 No such file or directory.");
    EXPECT_EQ(ftp.GetFTPDirectory(), "/vacia");
    ASSERT_TRUE(ftp.SetFTPDirectory(".."));
    EXPECT_EQ(ftp.GetFTPDirectory(), "/");
}

TEST_F(CFtpTest, BlockTransfersMoveEveryByteAndReportEachBlock)
{
    sys::FakeServices fake;
    sys::ScopedServices scope(fake);
    ASSERT_TRUE(connect());
    struct Case {
        int size;
        Events expected;
    } cases[] = {
        {600, {{255, 600}, {510, 600}, {600, 600}}},
        {510, {{255, 510}, {510, 510}, {510, 510}}},
        {511, {{255, 511}, {510, 511}, {511, 511}}},
        {100, {{100, 100}}},
    };
    for (const Case& c : cases) {
        const QByteArray data = bytes(c.size, c.size);
        const QString source = local.filePath(QStringLiteral("subir%1.bin").arg(c.size));
        ASSERT_TRUE(testsupport::WriteBytes(source, data));
        events.clear();
        const int pumpsBefore = fake.pumps;
        ASSERT_TRUE(ftp.FTPUploadFile(source, QStringLiteral("remoto%1.bin").arg(c.size))) << ftp.GetLastErrorMessage().toStdString();
        EXPECT_EQ(server.read(QStringLiteral("remoto%1.bin").arg(c.size)), data) << c.size;
        EXPECT_EQ(events, c.expected) << c.size;
        // The window messages run after every full block.
        EXPECT_EQ(fake.pumps - pumpsBefore, c.size / 255) << c.size;

        events.clear();
        const QString target = local.filePath(QStringLiteral("bajado%1.bin").arg(c.size));
        ASSERT_TRUE(ftp.FTPDownloadFile(target, QStringLiteral("remoto%1.bin").arg(c.size))) << ftp.GetLastErrorMessage().toStdString();
        EXPECT_EQ(testsupport::ReadBytes(target), data) << c.size;
        EXPECT_EQ(events, c.expected) << c.size;
    }
    // The progress bar of FrmMsg followed, and the window was never shown.
    EXPECT_EQ(gFrmMsg().pb->Max(), 100);
    EXPECT_FALSE(gFrmMsg().isVisible());
}

TEST_F(CFtpTest, LargeBinaryFilesComeBackByteForByteInBothModes)
{
    const QByteArray data = bytes(200 * 1024 + 7, 3);
    const QString source = local.filePath("grande.bin");
    ASSERT_TRUE(testsupport::WriteBytes(source, data));
    for (bool passive : {true, false}) {
        if (passive)
            ftp.SetModePassive();
        else
            ftp.SetModeActive();
        ASSERT_TRUE(connect());
        EXPECT_EQ(ftp.OpenConnectionFlags(), passive ? cFTP::kModoPasivo : cFTP::kModoActivo);
        ASSERT_TRUE(ftp.FTPUploadFile(source, "grande.bin")) << ftp.GetLastErrorMessage().toStdString();
        EXPECT_TRUE(server.read("grande.bin") == data);
        // An existing, longer local file is cut to what came.
        const QString target = local.filePath("vuelta.bin");
        ASSERT_TRUE(testsupport::WriteBytes(target, QByteArray(300 * 1024, 'z')));
        ASSERT_TRUE(ftp.FTPDownloadFile(target, "grande.bin")) << ftp.GetLastErrorMessage().toStdString();
        EXPECT_TRUE(testsupport::ReadBytes(target) == data);

        ASSERT_TRUE(ftp.SimpleFTPPutFile(source, "simple.bin")) << ftp.GetLastErrorMessage().toStdString();
        EXPECT_TRUE(server.read("simple.bin") == data);
        ASSERT_TRUE(ftp.SimpleFTPGetFile(local.filePath("simple.bin"), "simple.bin"));
        EXPECT_TRUE(testsupport::ReadBytes(local.filePath("simple.bin")) == data);
    }
    // The mode set while connected is for the next connection.
    ftp.SetModePassive();
    EXPECT_EQ(ftp.OpenConnectionFlags(), cFTP::kModoActivo);
    EXPECT_EQ(ftp.ConnectionFlags(), cFTP::kModoPasivo);
}

TEST_F(CFtpTest, TextFilesTravelInAsciiUnlessToldOtherwise)
{
    cFTP text;
    EXPECT_EQ(text.TransferType(), cFTP::kTransferAscii);
    EXPECT_EQ(text.ConnectionFlags(), cFTP::kModoActivo);
    ASSERT_TRUE(text.OpenConnection("127.0.0.1", FtpServer::kUser, FtpServer::kPassword, server.port()));
    // A text longer than a block, whose lines end differently on the way.
    QByteArray lines;
    for (int i = 0; i < 40; ++i)
        lines += QStringLiteral("línea %1 del informe\n").arg(i).toUtf8();
    ASSERT_TRUE(server.put("texto.txt", lines));
    ASSERT_TRUE(text.FTPDownloadFile(local.filePath("texto.txt"), "texto.txt")) << text.GetLastErrorMessage().toStdString();
    EXPECT_EQ(testsupport::ReadBytes(local.filePath("texto.txt")), lines);
    ASSERT_TRUE(text.FTPUploadFile(local.filePath("texto.txt"), "copia.txt"));
    EXPECT_EQ(server.read("copia.txt"), lines);
}

TEST_F(CFtpTest, TransfersWithoutNamesOrFilesDoNothing)
{
    ASSERT_TRUE(server.put("vacio.bin", QByteArray()));
    ASSERT_TRUE(connect());
    const QString before = ftp.GetLastErrorMessage();
    const char* blank[][2] = {{"", "x"}, {"  ", "x"}, {"x", ""}, {"x", "  "}};
    for (const auto& b : blank) {
        EXPECT_FALSE(ftp.FTPUploadFile(b[0], b[1]));
        EXPECT_FALSE(ftp.FTPDownloadFile(b[0], b[1]));
    }
    EXPECT_EQ(ftp.GetLastErrorMessage(), before);
    EXPECT_TRUE(events.empty());

    // An empty or missing remote file makes no local file.
    for (const char* remote : {"vacio.bin", "falta.bin"}) {
        const QString target = local.filePath(QString::fromLatin1(remote));
        EXPECT_FALSE(ftp.FTPDownloadFile(target, remote)) << remote;
        EXPECT_FALSE(QFileInfo::exists(target)) << remote;
    }
    // A local file that cannot be read leaves nothing on the server.
    EXPECT_FALSE(ftp.FTPUploadFile(local.filePath("no-existe.bin"), "nada.bin"));
    EXPECT_EQ(ftp.GetLastErrorMessage(),
              "FTPUploadFile error code: 2 Message: El sistema no puede encontrar el archivo especificado.");
    EXPECT_FALSE(QFileInfo::exists(server.path("nada.bin")));
    EXPECT_TRUE(events.empty());
}

TEST_F(CFtpTest, ADownloadIntoAFolderTakesOnlyAPlainRemoteName)
{
    ASSERT_TRUE(server.put("ok.bin", bytes(300)));
    ASSERT_TRUE(server.put("secreto.bin", bytes(300, 9)));
    ASSERT_TRUE(QDir().mkpath(server.path("sub")));
    ASSERT_TRUE(connect());
    ASSERT_TRUE(ftp.SetFTPDirectory("sub"));
    const QString folder = local.filePath("descargas");
    ASSERT_TRUE(QDir().mkpath(folder));
    // "../secreto.bin" is a file the server serves, but its name would leave the folder.
    for (const char* hostile : {"../secreto.bin", "/secreto.bin", "..", "../../secreto.bin"}) {
        EXPECT_FALSE(ftp.FTPDownloadFile(folder, hostile)) << hostile;
        EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith("FTPDownloadFile error code: 123 Message: ")) << hostile;
        EXPECT_FALSE(ftp.SimpleFTPGetFile(folder, hostile)) << hostile;
    }
    EXPECT_FALSE(QFileInfo::exists(local.filePath("secreto.bin")));
    EXPECT_TRUE(QDir(folder).isEmpty());
    ASSERT_TRUE(ftp.SetFTPDirectory("/"));
    ASSERT_TRUE(ftp.FTPDownloadFile(folder, "ok.bin")) << ftp.GetLastErrorMessage().toStdString();
    EXPECT_EQ(testsupport::ReadBytes(folder + "/ok.bin"), bytes(300));
}

TEST_F(CFtpTest, ALocalFileThatCannotBeWrittenGoesToTheErrorDialog)
{
    ASSERT_TRUE(server.put("a.bin", bytes(600)));
    ASSERT_TRUE(connect());
    uitest::Boxes boxes;
    boxes.answer(ui::vbAbort);
    EXPECT_FALSE(ftp.FTPDownloadFile(local.filePath("no/existe/a.bin"), "a.bin"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("Ha ocurrido el Siguiente Error (75)")) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().title.contains("ftpdownloadfile"));
    // Passing over every failing write still does not make a download of it.
    boxes.answer(ui::vbIgnore).answer(ui::vbIgnore).answer(ui::vbIgnore).answer(ui::vbIgnore);
    EXPECT_FALSE(ftp.FTPDownloadFile(local.filePath("no/existe/a.bin"), "a.bin"));
    EXPECT_EQ(boxes.count(), 5);
    // The connection is free again.
    ASSERT_TRUE(ftp.FTPDownloadFile(local.filePath("a.bin"), "a.bin"));
    EXPECT_EQ(testsupport::ReadBytes(local.filePath("a.bin")), bytes(600));
}

TEST_F(CFtpTest, MakesRenamesAndDeletesOnTheServer)
{
    ASSERT_TRUE(server.put("viejo.txt", "contenido"));
    ASSERT_TRUE(connect());
    ASSERT_TRUE(ftp.CreateFTPDirectory("nueva"));
    EXPECT_TRUE(QFileInfo(server.path("nueva")).isDir());
    EXPECT_FALSE(ftp.CreateFTPDirectory("nueva"));
    EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith("550"));
    ASSERT_TRUE(ftp.RemoveFTPDirectory("nueva"));
    EXPECT_FALSE(QFileInfo::exists(server.path("nueva")));
    ASSERT_TRUE(ftp.RenameFTPFile("viejo.txt", "nuevo.txt"));
    EXPECT_EQ(server.read("nuevo.txt"), "contenido");
    EXPECT_FALSE(ftp.RenameFTPFile("viejo.txt", "otro.txt"));
    EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith("550"));
    EXPECT_FALSE(ftp.RenameFTPFile("nuevo.txt", "a\r\nDELE nuevo.txt"));
    EXPECT_EQ(ftp.GetLastErrorMessage(), "RenameFTPFile error code: 87 Message: El parámetro no es correcto.");
    ASSERT_TRUE(ftp.DeleteFTPFile("nuevo.txt"));
    EXPECT_FALSE(QFileInfo::exists(server.path("nuevo.txt")));
    EXPECT_FALSE(ftp.DeleteFTPFile("nuevo.txt"));
    EXPECT_EQ(ftp.GetLastErrorMessage(), "550 No such file or directory.");
}

TEST_F(CFtpTest, MakesEveryLevelOfAPathAndEndsInIt)
{
    ASSERT_TRUE(connect());
    ftp.FtpCreaArbolDirectorios("a/b");
    EXPECT_TRUE(QFileInfo(server.path("a/b")).isDir());
    EXPECT_EQ(ftp.GetFTPDirectory(), "/a/b");
    // Once it is there, nothing is made and it ends there too.
    ASSERT_TRUE(ftp.SetFTPDirectory("/"));
    ftp.FtpCreaArbolDirectorios(" a / b /");
    EXPECT_EQ(ftp.GetFTPDirectory(), "/a/b");
    EXPECT_EQ(QDir(server.path("a")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"b"}));
}

TEST_F(CFtpTest, TheReceptionWindowTakesTheProgressWhenMessagesAreHidden)
{
    ASSERT_TRUE(connect());
    const QByteArray data = bytes(3 * 1024 * 1024 / 2);
    ASSERT_TRUE(testsupport::WriteBytes(local.filePath("recibir.bin"), data));
    ftp.OcultarMsg = true;
    ASSERT_TRUE(ftp.FTPUploadFile(local.filePath("recibir.bin"), "recibir.bin"));
    FrmNotificacionRecepcioon& notice = gFrmNotificacionRecepcioon();
    EXPECT_EQ(notice.LblProgreso->Caption(), "1,50 de 1,50 MB");
    EXPECT_EQ(notice.pb->Max(), data.size());
    EXPECT_FALSE(notice.isVisible());
}

TEST(CFtpVentanas, SettingTheProgressLoadsFrmMsgWithoutShowingIt)
{
    if (FrmMsgExiste())
        gFrmMsg().Unload();
    ASSERT_FALSE(FrmMsgExiste());
    FtpServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    ASSERT_TRUE(server.put("a.bin", bytes(300)));
    cFTP ftp;
    ASSERT_TRUE(ftp.OpenConnection("127.0.0.1", FtpServer::kUser, FtpServer::kPassword, server.port()));
    QTemporaryDir local;
    ASSERT_TRUE(ftp.FTPDownloadFile(local.filePath("a.bin"), "a.bin")) << ftp.GetLastErrorMessage().toStdString();
    EXPECT_TRUE(FrmMsgExiste());
    EXPECT_TRUE(gFrmMsg().Loaded());
    EXPECT_FALSE(gFrmMsg().isVisible());
    EXPECT_EQ(gFrmMsg().Caption(), "DUD-Izo");
}

TEST(CFtpVentanas, TheReceptionWindowLoadsTheSkinOfTheUserAndTheDatabase)
{
    const QString home = sys::programFolder();
    ASSERT_TRUE(QDir().mkpath(home + "/Styles"));
    for (const char* name : {"iTunes", "Office2007", "Vista", "WinXP.Luna"}) {
        ASSERT_TRUE(testsupport::WriteBytes(home + "/Styles/" + name + ".qss", QByteArray("QWidget { color: #123456; } /* ") + name + " */"));
    }
    sys::FakeServices fake;
    sys::ScopedServices scope(fake);
    data::gDB().gDBName = "demo";
    const QString section = "OPERADOR_DEMOStyles";
    struct Case {
        const char* value;  // nullptr: no entry
        const char* file;
        const char* settings;
    } cases[] = {
        {nullptr, "iTunes.qss", "Normalitunes.ini"},
        {"1", "Vista.qss", ""},
        {"2", "WinXP.Luna.qss", ""},
        {"0", "Office2007.qss", ""},
        {"9", "Office2007.qss", ""},
        {"abc", "Office2007.qss", ""},
    };
    for (const Case& c : cases) {
        QFile::remove(home + "/hv700pr.ini");
        if (c.value) {
            ASSERT_TRUE(testsupport::WriteBytes(home + "/hv700pr.ini", "[" + section.toUtf8() + "]\r\nStyles=" + c.value + "\r\n"));
        }
        FrmNotificacionRecepcioon form;
        form.Load();
        EXPECT_TRUE(form.SkinFramework1->loadedFile().endsWith(QString("/Styles/") + c.file))
            << (c.value ? c.value : "none") << " " << form.SkinFramework1->loadedFile().toStdString();
        EXPECT_EQ(form.SkinFramework1->settingsFile(), QString::fromLatin1(c.settings));
        EXPECT_TRUE(form.SkinFramework1->ApplyOptions() & skin::kApplyToApplication);
        EXPECT_TRUE(form.skinStyleSheet().contains("#123456"));
        form.Unload();
    }
    qApp->setStyleSheet(QString());
    QFile::remove(home + "/hv700pr.ini");
    data::gDB().gDBName.clear();
}
