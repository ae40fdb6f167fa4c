#include "platform/maker/DialogoComun.h"
#include "support/servers/FtpServer.h"
#include "platform/sys/FakeServices.h"
#include "platform/ui/UiTesting.h"
#include "platform/vb/IniFile.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "sending/FrmMsg.h"
#include "sending/SettingsFTP.h"
#include "sending/cFTP.h"
#include "sending/frmMainFTP.h"
#include "support/files/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

using namespace sending;
using testservers::FtpServer;

namespace {

QByteArray bytes(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 13 + i / 255) & 0xff);
    return data;
}

class FtpVentanaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(SettingsFTP::RutaArchivo());
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        ASSERT_TRUE(server.put("datos.bin", bytes(600)));
        ASSERT_TRUE(server.put("nota.txt", "hola"));
        ASSERT_TRUE(QDir().mkpath(server.path("sub")));
        ASSERT_TRUE(server.put("sub/dentro.txt", "x"));
    }
    void TearDown() override
    {
        if (form && !form->wasUnloaded())
            form->Unload();
        form.reset();
        QFile::remove(SettingsFTP::RutaArchivo());
    }

    QString serverText() const { return QStringLiteral("127.0.0.1:%1").arg(server.port()); }

    frmMainFTP& load()
    {
        form = std::make_unique<frmMainFTP>();
        form->Load();
        return *form;
    }

    frmMainFTP& connected()
    {
        frmMainFTP& f = load();
        f.txtServer->Text(serverText());
        f.txtUser->Text(FtpServer::kUser);
        f.txtPassword->Text(FtpServer::kPassword);
        f.cmdConnect->Value(true);
        EXPECT_TRUE(f.ftp()->Connected()) << f.ftp()->GetLastErrorMessage().toStdString();
        return f;
    }

    // The rows: ".." first, then the entries in the server's order, given here sorted.
    QStringList rows() const
    {
        QStringList names;
        for (ui::ListItem* item : form->lv->ListItems())
            names << item->Text();
        if (names.size() > 1) {
            QStringList entries = names.mid(1);
            entries.sort();
            names = QStringList{names.first()} + entries;
        }
        return names;
    }

    ui::ListItem* select(const QString& text)
    {
        ui::ListItem* found = form->lv->FindItem(text);
        EXPECT_TRUE(found) << text.toStdString();
        if (found)
            form->lv->SelectedItem(found);
        return found;
    }

    FtpServer server;
    QTemporaryDir local;
    std::unique_ptr<frmMainFTP> form;
};

} // namespace

TEST_F(FtpVentanaTest, AFirstLoadIsEmptyAndTheConnectionThatWorkedIsRemembered)
{
    sys::FakeServices fake;
    sys::ScopedServices scope(fake);
    frmMainFTP& f = load();
    EXPECT_EQ(f.Caption(), "No Conectado.");
    EXPECT_EQ(f.txtServer->Text(), "");
    EXPECT_EQ(f.txtUser->Text(), "");
    EXPECT_EQ(f.txtPassword->Text(), "");
    EXPECT_EQ(f.txtPassword->PasswordChar(), "*");
    EXPECT_TRUE(f.optPassive->Value());
    EXPECT_TRUE(f.optBin->Value());
    EXPECT_EQ(f.ftp()->ConnectionFlags(), cFTP::kModoPasivo);
    EXPECT_EQ(f.ftp()->TransferType(), cFTP::kTransferBinary);
    EXPECT_FALSE(f.pb->Visible());

    f.txtServer->Text(serverText());
    f.txtUser->Text(FtpServer::kUser);
    f.txtPassword->Text(FtpServer::kPassword);
    f.cmdConnect->Value(true);
    EXPECT_EQ(f.Caption(), "Conectado a " + serverText() + " como operador a la hora: 05/03/2024 09:07:02");
    EXPECT_EQ(f.TxtDir->Text(), "/");
    EXPECT_EQ(rows(), QStringList({"..", "datos.bin", "nota.txt", "sub"}));
    EXPECT_EQ(f.ftp()->OpenConnectionFlags(), cFTP::kModoPasivo);

    // Saved for the user alone, the password not in clear.
    const QString file = SettingsFTP::RutaArchivo();
    ASSERT_TRUE(QFileInfo::exists(file));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_FALSE(testsupport::ReadBytes(file).contains(FtpServer::kPassword));
    const vb::IniFile ini(file);
    EXPECT_EQ(ini.Read("Settings", "Server"), serverText());
    EXPECT_EQ(ini.Read("Settings", "User"), "operador");
    EXPECT_FALSE(ini.Read("Settings", "Password").isEmpty());
    EXPECT_EQ(SettingsFTP::Clave(), FtpServer::kPassword);
    f.Unload();

    frmMainFTP& again = load();
    EXPECT_EQ(again.txtServer->Text(), serverText());
    EXPECT_EQ(again.txtUser->Text(), "operador");
    EXPECT_EQ(again.txtPassword->Text(), FtpServer::kPassword);
    EXPECT_EQ(again.Caption(), "No Conectado.");
}

TEST_F(FtpVentanaTest, AFailedConnectSaysSoAndSavesNothing)
{
    frmMainFTP& f = load();
    f.txtServer->Text(serverText());
    f.txtUser->Text(FtpServer::kUser);
    f.txtPassword->Text("mala");
    uitest::Boxes boxes;
    boxes.answer(ui::vbOK);
    f.cmdConnect->Value(true);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "No se pudo conectar");
    EXPECT_EQ(boxes.last().title, "Aviso al Operador");
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_EQ(f.Caption(), "No Conectado.");
    EXPECT_EQ(f.lv->ListItems().Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(SettingsFTP::RutaArchivo()));
}

TEST_F(FtpVentanaTest, TheListShowsSizesDatesAndAttributes)
{
    const QDateTime when(QDate(2023, 7, 14), QTime(10, 20, 30), Qt::UTC);
    utimbuf times{when.toSecsSinceEpoch(), when.toSecsSinceEpoch()};
    ASSERT_EQ(utime(QFile::encodeName(server.path("nota.txt")).constData(), &times), 0);
    frmMainFTP& f = connected();
    ui::ListItem* up = f.lv->ListItems(1);
    EXPECT_EQ(up->Text(), "..");
    EXPECT_EQ(up->SmallIcon().cacheKey(), f.ImageList1[0].cacheKey());
    ui::ListItem* nota = f.lv->FindItem("nota.txt");
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->SmallIcon().cacheKey(), f.ImageList1[1].cacheKey());
    EXPECT_EQ(nota->SubItems(1), "4");
    const QDateTime localTime = when.toLocalTime();
    EXPECT_EQ(nota->SubItems(2), vb::CStr(QVariant(vb::MakeDateTime(localTime.date(), localTime.time()))));
    EXPECT_EQ(nota->SubItems(3), " -  -  -  -  N  -  -  -  - ");
    ui::ListItem* sub = f.lv->FindItem("sub");
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->SmallIcon().cacheKey(), f.ImageList1[0].cacheKey());
    EXPECT_EQ(sub->SubItems(1), "< DIRECTORIO >");
    EXPECT_EQ(sub->SubItems(2), "");
    EXPECT_EQ(sub->SubItems(3), "");

    cDirItem archive;
    archive.Archive = true;
    EXPECT_EQ(TextoAtributos(archive), " A  -  -  -  -  -  -  -  - ");
}

TEST_F(FtpVentanaTest, DownloadsAndUploadsTellTheElapsedTime)
{
    frmMainFTP& f = connected();
    sys::FakeServices fake;
    sys::ScopedServices scope(fake);
    // 10.6 s after midnight; every block takes 100 ms.
    fake.clock = vb::MakeDateTime(QDate(2024, 3, 5), QTime(0, 0, 10, 600));
    fake.onPump = [&fake] { fake.advance(100); };
    maker::DialogosDePrueba dialogs;
    uitest::Boxes boxes;

    const QString target = local.filePath("bajado.bin");
    dialogs.elegir(target);
    boxes.answer(ui::vbOK);
    select("datos.bin");
    f.cmdDownload->Value(true);
    ASSERT_EQ(dialogs.pedidosArchivo().size(), 1u);
    EXPECT_TRUE(dialogs.pedidosArchivo()[0].guardar);
    EXPECT_EQ(dialogs.pedidosArchivo()[0].nombreArchivo, "datos.bin");
    ASSERT_EQ(boxes.count(), 1);
    // Started at 11 (10.6 rounded) and ended at 10.8.
    EXPECT_EQ(boxes.last().text, "Bajada completada en -0,20 Segundos.");
    EXPECT_EQ(testsupport::ReadBytes(target), bytes(600));
    EXPECT_FALSE(f.pb->Visible());
    EXPECT_EQ(f.pb->Max(), 600);
    EXPECT_EQ(gFrmMsg().pb->Max(), 600);

    const QString source = local.filePath("subida.bin");
    ASSERT_TRUE(testsupport::WriteBytes(source, bytes(2000)));
    fake.clock = vb::MakeDateTime(QDate(2024, 3, 5), QTime(0, 0, 20, 0));
    dialogs.elegir(source);
    boxes.answer(ui::vbOK);
    f.cmdUpload->Value(true);
    ASSERT_EQ(boxes.count(), 2);
    // Seven full blocks of 100 ms.
    EXPECT_EQ(boxes.last().text, "Subida de archivos completa en 0,70 segundos.");
    EXPECT_EQ(server.read("subida.bin"), bytes(2000));
    EXPECT_TRUE(rows().contains("subida.bin"));
}

TEST_F(FtpVentanaTest, AnEmptyFileNameStartsNoTransferButTheListIsRefreshed)
{
    frmMainFTP& f = connected();
    maker::DialogosDePrueba dialogs;
    ASSERT_TRUE(server.put("llegado.txt", "nuevo"));
    dialogs.cancelarArchivo();
    select("datos.bin");
    f.cmdDownload->Value(true);
    EXPECT_TRUE(rows().contains("llegado.txt"));
    EXPECT_TRUE(QDir(local.path()).isEmpty());

    ASSERT_TRUE(server.put("otro.txt", "nuevo"));
    dialogs.cancelarArchivo();
    f.cmdUpload->Value(true);
    EXPECT_TRUE(rows().contains("otro.txt"));

    // Nothing happens for "..", for a directory, or without a selection.
    f.lv->SelectedItem(nullptr);
    f.cmdDownload->Value(true);
    f.cmdRename->Value(true);
    select("..");
    f.cmdDownload->Value(true);
    f.cmdRename->Value(true);
    select("sub");
    f.cmdDownload->Value(true);
    f.cmdRename->Value(true);
    EXPECT_EQ(dialogs.pedidosArchivo().size(), 2u);
}

TEST_F(FtpVentanaTest, RenamesDeletesAndCreatesWithTheirMessages)
{
    frmMainFTP& f = connected();
    uitest::Boxes boxes;

    select("nota.txt");
    boxes.type(" nueva nota.txt ").answer(ui::vbOK);
    f.cmdRename->Value(true);
    EXPECT_EQ(boxes.boxes()[0].text, "Por favor ingrese un nuevo nombre para este archivo:");
    EXPECT_EQ(boxes.last().text, "Se ha renombrado al archivo correctamente");
    EXPECT_EQ(server.read("nueva nota.txt"), "hola");
    EXPECT_TRUE(rows().contains("nueva nota.txt"));
    EXPECT_FALSE(rows().contains("nota.txt"));

    // A rename the server refuses shows its reply.
    ASSERT_TRUE(QFile::remove(server.path("datos.bin")));
    select("datos.bin");
    boxes.type("x.bin").answer(ui::vbOK);
    f.cmdRename->Value(true);
    EXPECT_EQ(boxes.last().text, "550 No such file or directory.");
    f.cmdRefresh->Value(true);

    select("nueva nota.txt");
    boxes.answer(ui::vbNo);
    f.cmdDelete->Value(true);
    EXPECT_EQ(boxes.last().text, "Esta usted seguro que desea eliminarnueva nota.txt?");
    EXPECT_EQ(boxes.last().title, "Delete?");
    EXPECT_EQ(boxes.last().buttons, ui::vbYesNo);
    EXPECT_EQ(boxes.last().icon, ui::vbQuestion);
    EXPECT_TRUE(QFileInfo::exists(server.path("nueva nota.txt")));
    boxes.answer(ui::vbYes).answer(ui::vbOK);
    f.cmdDelete->Value(true);
    EXPECT_EQ(boxes.last().text, "El Archivo nueva nota.txt fue eliminado correctamente.");
    EXPECT_EQ(boxes.last().icon, ui::vbInformation);
    EXPECT_FALSE(QFileInfo::exists(server.path("nueva nota.txt")));

    boxes.type("nueva").answer(ui::vbOK);
    f.cmdCreateDir->Value(true);
    EXPECT_EQ(boxes.last().text, "El Directorio nueva fue creado correctamente");
    EXPECT_EQ(boxes.last().icon, ui::vbInformation);
    EXPECT_TRUE(QFileInfo(server.path("nueva")).isDir());
    EXPECT_TRUE(rows().contains("nueva"));
    boxes.type("nueva").answer(ui::vbOK);
    f.cmdCreateDir->Value(true);
    EXPECT_TRUE(boxes.last().text.startsWith("550")) << boxes.last().text.toStdString();

    select("nueva");
    boxes.answer(ui::vbYes).answer(ui::vbOK);
    f.cmdDelete->Value(true);
    EXPECT_EQ(boxes.last().text, "El directorio nueva fue eliminado correctamente");
    EXPECT_FALSE(QFileInfo::exists(server.path("nueva")));

    // ".." is asked about, and then there is nothing of that name to delete.
    const int before = boxes.count();
    select("..");
    boxes.answer(ui::vbYes);
    f.cmdDelete->Value(true);
    EXPECT_EQ(boxes.count(), before + 1);
    EXPECT_TRUE(QFileInfo(server.path("sub")).isDir());
}

TEST_F(FtpVentanaTest, BrowsesByDoubleClickAndByTypedDirectory)
{
    frmMainFTP& f = connected();
    uitest::showActive(f);
    select("sub");
    f.lv->DblClick();
    EXPECT_EQ(f.TxtDir->Text(), "/sub");
    EXPECT_EQ(rows(), QStringList({"..", "dentro.txt"}));
    select("..");
    f.lv->DblClick();
    EXPECT_EQ(f.TxtDir->Text(), "/");
    EXPECT_EQ(rows().size(), 4);

    // A directory that is not there leaves the list as it was.
    f.TxtDir->SetFocus();
    f.TxtDir->Text("falta");
    uitest::keyClick(f.TxtDir, Qt::Key_Return);
    EXPECT_EQ(rows(), QStringList({"..", "datos.bin", "nota.txt", "sub"}));
    f.TxtDir->Text("/sub");
    uitest::keyClick(f.TxtDir, Qt::Key_Return);
    EXPECT_EQ(rows(), QStringList({"..", "dentro.txt"}));

    // A double click on a file downloads it as the button does.
    maker::DialogosDePrueba dialogs;
    uitest::Boxes boxes;
    const QString target = local.filePath("dentro.txt");
    dialogs.elegir(target);
    boxes.answer(ui::vbOK);
    select("dentro.txt");
    f.lv->DblClick();
    EXPECT_TRUE(boxes.last().text.startsWith("Bajada completada en "));
    EXPECT_EQ(testsupport::ReadBytes(target), "x");
    EXPECT_EQ(f.TxtDir->Text(), "/sub");

    QDir().mkpath(QStringLiteral(REPORTES_BINARY_DIR) + "/screenshots");
    EXPECT_TRUE(f.grab().save(QStringLiteral(REPORTES_BINARY_DIR) + "/screenshots/FtpVentana.png"));

    f.cmdDisconnect->Value(true);
    EXPECT_EQ(f.lv->ListItems().Count(), 0);
    EXPECT_EQ(f.Caption(), "No Conectado");
    EXPECT_FALSE(f.ftp()->Connected());
}

TEST_F(FtpVentanaTest, TheOptionsSetTheModesOfTheNextConnection)
{
    frmMainFTP& f = connected();
    f.optActive->Value(true);
    f.optAscii->Value(true);
    EXPECT_EQ(f.ftp()->ConnectionFlags(), cFTP::kModoActivo);
    EXPECT_EQ(f.ftp()->OpenConnectionFlags(), cFTP::kModoPasivo);
    EXPECT_EQ(f.ftp()->TransferType(), cFTP::kTransferAscii);
    f.cmdConnect->Value(true);
    EXPECT_EQ(f.ftp()->OpenConnectionFlags(), cFTP::kModoActivo);
    EXPECT_EQ(rows().size(), 4);
    f.optPassive->Value(true);
    f.optBin->Value(true);
    EXPECT_EQ(f.ftp()->ConnectionFlags(), cFTP::kModoPasivo);
    EXPECT_EQ(f.ftp()->TransferType(), cFTP::kTransferBinary);
    // Unloading closes the connection.
    cFTP* ftp = f.ftp();
    f.Unload();
    EXPECT_FALSE(ftp->Connected());
}

TEST_F(FtpVentanaTest, CommandsOnAFileDoNothingOnADirectoryOrWithoutASelection)
{
    frmMainFTP& f = connected();
    maker::DialogosDePrueba dialogs;
    uitest::Boxes boxes;
    // A directory is neither downloaded nor renamed.
    select("sub");
    f.cmdDownload->Value(true);
    f.cmdRename->Value(true);
    EXPECT_TRUE(dialogs.pedidosArchivo().empty());
    EXPECT_EQ(boxes.count(), 0);
    select("..");
    f.cmdDownload->Value(true);
    f.cmdRename->Value(true);
    EXPECT_TRUE(dialogs.pedidosArchivo().empty());
    EXPECT_EQ(boxes.count(), 0);
    // Without a selection nothing asks and nothing changes.
    f.lv->SelectedItem(nullptr);
    f.cmdDownload->Value(true);
    f.cmdRename->Value(true);
    f.cmdDelete->Value(true);
    EXPECT_TRUE(dialogs.pedidosArchivo().empty());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rows(), QStringList({"..", "datos.bin", "nota.txt", "sub"}));
}

TEST_F(FtpVentanaTest, ADownloadOrADeleteTheServerRefusesShowsItsReply)
{
    frmMainFTP& f = connected();
    maker::DialogosDePrueba dialogs;
    uitest::Boxes boxes;
    // Gone from the server after the list was read.
    ASSERT_TRUE(QFile::remove(server.path("nota.txt")));
    dialogs.elegir(local.filePath("nota.txt"));
    boxes.answer(ui::vbOK);
    select("nota.txt");
    f.cmdDownload->Value(true);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, f.ftp()->GetLastErrorMessage());
    EXPECT_FALSE(boxes.last().text.startsWith("Bajada completada"));
    EXPECT_FALSE(f.pb->Visible());
    // The list was read again: the file is no longer offered.
    EXPECT_FALSE(rows().contains("nota.txt"));

    ASSERT_TRUE(QFile::remove(server.path("datos.bin")));
    select("datos.bin");
    boxes.answer(ui::vbYes).answer(ui::vbOK);
    f.cmdDelete->Value(true);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_TRUE(boxes.last().text.startsWith("550")) << boxes.last().text.toStdString();
    EXPECT_TRUE(rows().contains("datos.bin"));
}
