#include "platform/net/FtpClient.h"
#include "support/servers/Certificates.h"
#include "support/servers/FtpServer.h"
#include "support/files/Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utime.h>

using namespace net;
using testservers::FtpServer;

namespace {

QByteArray everyByte(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 7 + i / 256) & 0xff);
    // Line ends and a Ctrl+Z that a text transfer would change.
    data.replace(0, 6, QByteArray("\r\n\n\r\x1a\0", 6));
    return data;
}

class FtpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()) << server.error().toStdString(); }

    bool connect(FtpClient& client, FtpOptions options = {})
    {
        return client.connect("127.0.0.1", server.port(), FtpServer::kUser, FtpServer::kPassword, options);
    }

    FtpServer server;
    QTemporaryDir local;
};

const FtpEntry* entryNamed(const QList<FtpEntry>& entries, const QString& name)
{
    for (const FtpEntry& e : entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace

TEST_F(FtpClientTest, LogsInWithTheRightPasswordOnly)
{
    FtpClient client;
    ASSERT_TRUE(connect(client)) << client.lastError().detail.toStdString();
    EXPECT_TRUE(client.isConnected());
    EXPECT_EQ(client.currentDirectory(), "/");

    FtpClient wrong;
    EXPECT_FALSE(wrong.connect("127.0.0.1", server.port(), FtpServer::kUser, "otra-clave-mala"));
    EXPECT_FALSE(wrong.isConnected());
    EXPECT_EQ(wrong.lastError().kind, FtpErrorKind::Login);
    EXPECT_EQ(wrong.lastError().replyCode, 530);
    EXPECT_TRUE(wrong.lastError().reply.startsWith("530"));
    EXPECT_FALSE(wrong.lastError().detail.contains("otra-clave-mala"));
    EXPECT_FALSE(wrong.lastError().reply.contains("otra-clave-mala"));
    // Nothing works without a connection, and it says so.
    EXPECT_FALSE(wrong.list());
    EXPECT_EQ(wrong.lastError().kind, FtpErrorKind::NotConnected);
}

TEST_F(FtpClientTest, ConnectionFailuresAreToldApart)
{
    // A port that was free a moment ago and has nobody listening on it.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    const int closedPort = ntohs(addr.sin_port);
    ::close(fd);
    FtpClient client;
    FtpOptions quick;
    quick.connectTimeoutMs = 3000;
    EXPECT_FALSE(client.connect("127.0.0.1", closedPort, "u", "p", quick));
    EXPECT_EQ(client.lastError().kind, FtpErrorKind::Connect);

    struct { const char* host; int port; const char* user; const char* password; } refused[] = {
        {"", 21, "u", "p"},
        {"evil.com/x?", 21, "u", "p"},
        {"host@other", 21, "u", "p"},
        {"127.0.0.1", 70000, "u", "p"},
        {"127.0.0.1", 21, "u\r\nDELE x", "p"},
        {"127.0.0.1", 21, "u", "p\nQUIT"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(client.connect(r.host, r.port, r.user, r.password)) << r.host;
        EXPECT_EQ(client.lastError().kind, FtpErrorKind::InvalidArgument) << r.host;
    }
}

TEST_F(FtpClientTest, ListsNamesSizesDatesAndKindsWithMlsdAndWithList)
{
    ASSERT_TRUE(server.put("informe.pdf", QByteArray(1234, 'x')));
    ASSERT_TRUE(server.put("Año 2024.txt", "hola"));
    ASSERT_TRUE(server.put("vacio.dat", QByteArray()));
    ASSERT_TRUE(QDir().mkpath(server.path("sub")));
    const QDateTime when(QDate(2023, 7, 14), QTime(10, 20, 30), Qt::UTC);
    utimbuf times{when.toSecsSinceEpoch(), when.toSecsSinceEpoch()};
    ASSERT_EQ(utime(QFile::encodeName(server.path("informe.pdf")).constData(), &times), 0);

    testservers::FtpServer::Options listOnly;
    listOnly.noMlsd = true;
    FtpServer old(listOnly);
    ASSERT_TRUE(old.start()) << old.error().toStdString();
    ASSERT_TRUE(QFile::copy(server.path("informe.pdf"), old.path("informe.pdf")));
    ASSERT_EQ(utime(QFile::encodeName(old.path("informe.pdf")).constData(), &times), 0);
    ASSERT_TRUE(old.put("Año 2024.txt", "hola"));
    ASSERT_TRUE(old.put("vacio.dat", QByteArray()));
    ASSERT_TRUE(QDir().mkpath(old.path("sub")));

    for (FtpServer* s : {&server, &old}) {
        FtpClient client;
        ASSERT_TRUE(client.connect("127.0.0.1", s->port(), FtpServer::kUser, FtpServer::kPassword));
        auto entries = client.list();
        ASSERT_TRUE(entries) << client.lastError().detail.toStdString();
        EXPECT_EQ(entries->size(), 4);
        const FtpEntry* pdf = entryNamed(*entries, "informe.pdf");
        ASSERT_TRUE(pdf);
        EXPECT_EQ(pdf->kind, FtpEntry::Kind::File);
        EXPECT_EQ(pdf->size, 1234);
        // LIST gives only the day of a file older than half a year.
        if (s == &old)
            EXPECT_EQ(pdf->modified.date(), when.date());
        else
            EXPECT_EQ(pdf->modified, when);
        const FtpEntry* accent = entryNamed(*entries, QString::fromUtf8("Año 2024.txt"));
        ASSERT_TRUE(accent);
        EXPECT_EQ(accent->size, 4);
        const FtpEntry* empty = entryNamed(*entries, "vacio.dat");
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->size, 0);
        const FtpEntry* sub = entryNamed(*entries, "sub");
        ASSERT_TRUE(sub);
        EXPECT_TRUE(sub->isDirectory());

        auto pdfs = client.find("*.pdf");
        ASSERT_TRUE(pdfs);
        ASSERT_EQ(pdfs->size(), 1);
        EXPECT_EQ(pdfs->front().name, "informe.pdf");
        auto none = client.find("falta.txt");
        ASSERT_TRUE(none);
        EXPECT_TRUE(none->isEmpty());
        auto inSub = client.list("sub");
        ASSERT_TRUE(inSub);
        EXPECT_TRUE(inSub->isEmpty());
    }
}

TEST_F(FtpClientTest, ChangesDirectoryAsTheServerSeesIt)
{
    ASSERT_TRUE(QDir().mkpath(server.path("pub/sub")));
    ASSERT_TRUE(server.put("pub/sub/dentro.txt", "x"));
    FtpClient client;
    ASSERT_TRUE(connect(client));
    ASSERT_TRUE(client.changeDirectory("pub"));
    EXPECT_EQ(client.currentDirectory(), "/pub");
    ASSERT_TRUE(client.changeDirectory("sub"));
    EXPECT_EQ(client.currentDirectory(), "/pub/sub");
    auto here = client.list();
    ASSERT_TRUE(here);
    ASSERT_EQ(here->size(), 1);
    EXPECT_EQ(here->front().name, "dentro.txt");
    ASSERT_TRUE(client.changeDirectory(".."));
    EXPECT_EQ(client.currentDirectory(), "/pub");

    EXPECT_FALSE(client.changeDirectory("falta"));
    EXPECT_EQ(client.lastError().kind, FtpErrorKind::ServerReply);
    EXPECT_EQ(client.lastError().replyCode, 550);
    EXPECT_EQ(client.currentDirectory(), "/pub");
    ASSERT_TRUE(client.changeDirectory("/"));
    EXPECT_EQ(client.currentDirectory(), "/");
}

TEST_F(FtpClientTest, MakesRemovesRenamesAndDeletes)
{
    ASSERT_TRUE(server.put("viejo.txt", "contenido"));
    FtpClient client;
    ASSERT_TRUE(connect(client));

    ASSERT_TRUE(client.makeDirectory("nueva"));
    EXPECT_TRUE(QFileInfo(server.path("nueva")).isDir());
    EXPECT_FALSE(client.makeDirectory("nueva"));
    EXPECT_EQ(client.lastError().kind, FtpErrorKind::ServerReply);
    ASSERT_TRUE(client.removeDirectory("nueva"));
    EXPECT_FALSE(QFileInfo::exists(server.path("nueva")));

    ASSERT_TRUE(client.rename("viejo.txt", "nuevo nombre.txt"));
    EXPECT_FALSE(QFileInfo::exists(server.path("viejo.txt")));
    EXPECT_EQ(server.read("nuevo nombre.txt"), "contenido");
    EXPECT_FALSE(client.rename("viejo.txt", "otro.txt"));
    EXPECT_EQ(client.lastError().replyCode, 550);

    ASSERT_TRUE(client.removeFile("nuevo nombre.txt"));
    EXPECT_FALSE(QFileInfo::exists(server.path("nuevo nombre.txt")));
    EXPECT_FALSE(client.removeFile("nuevo nombre.txt"));
    EXPECT_EQ(client.lastError().kind, FtpErrorKind::ServerReply);
    EXPECT_TRUE(client.lastError().reply.startsWith("550"));
}

TEST_F(FtpClientTest, ALineBreakInANameCannotAddACommand)
{
    ASSERT_TRUE(server.put("a.txt", "a"));
    ASSERT_TRUE(server.put("b.txt", "b"));
    FtpClient client;
    ASSERT_TRUE(connect(client));
    EXPECT_FALSE(client.rename("a.txt", "c.txt\r\nDELE b.txt"));
    EXPECT_EQ(client.lastError().kind, FtpErrorKind::InvalidArgument);
    EXPECT_FALSE(client.removeFile("x\nDELE b.txt"));
    EXPECT_FALSE(client.makeDirectory(QString("d") + QChar(0) + "e"));
    EXPECT_TRUE(QFileInfo::exists(server.path("a.txt")));
    EXPECT_TRUE(QFileInfo::exists(server.path("b.txt")));
}

TEST_F(FtpClientTest, WholeFilesGoAndComeBackByteForByte)
{
    const QByteArray data = everyByte(70001);
    const QString source = local.filePath("origen.bin");
    ASSERT_TRUE(testsupport::WriteBytes(source, data));
    for (bool passive : {true, false}) {
        FtpOptions options;
        options.passive = passive;
        FtpClient client;
        ASSERT_TRUE(connect(client, options));
        ASSERT_TRUE(client.putFile(source, "copia.bin")) << client.lastError().detail.toStdString();
        EXPECT_EQ(server.read("copia.bin"), data) << "passive " << passive;
        const QString back = local.filePath("vuelta.bin");
        ASSERT_TRUE(client.getFile("copia.bin", back)) << client.lastError().detail.toStdString();
        EXPECT_EQ(testsupport::ReadBytes(back), data) << "passive " << passive;
        QFile::remove(back);
    }
}

TEST_F(FtpClientTest, AFailedDownloadLeavesTheLocalFileAsItWas)
{
    FtpClient client;
    ASSERT_TRUE(connect(client));
    const QString existing = local.filePath("existente.txt");
    ASSERT_TRUE(testsupport::WriteBytes(existing, "lo que habia"));
    EXPECT_FALSE(client.getFile("falta.txt", existing));
    EXPECT_EQ(client.lastError().replyCode, 550);
    EXPECT_EQ(testsupport::ReadBytes(existing), "lo que habia");
    const QString fresh = local.filePath("nuevo.txt");
    EXPECT_FALSE(client.getFile("falta.txt", fresh));
    EXPECT_FALSE(QFileInfo::exists(fresh));

    EXPECT_FALSE(client.putFile(local.filePath("no-existe.bin"), "x.bin"));
    EXPECT_EQ(client.lastError().kind, FtpErrorKind::LocalFile);
    EXPECT_FALSE(QFileInfo::exists(server.path("x.bin")));
}

TEST_F(FtpClientTest, BlockTransfersMoveEveryByteAndKeepTheConnectionBusy)
{
    const QByteArray data = everyByte(3 * 1024 * 1024 + 17);
    FtpClient client;
    ASSERT_TRUE(connect(client));

    auto up = client.openForWriting("bloques.bin");
    ASSERT_TRUE(up) << client.lastError().detail.toStdString();
    EXPECT_FALSE(client.list());
    EXPECT_EQ(client.lastError().kind, FtpErrorKind::TransferInProgress);
    for (qsizetype at = 0; at < data.size(); at += 255)
        ASSERT_TRUE(up->write(data.constData() + at, std::min<qsizetype>(255, data.size() - at)));
    ASSERT_TRUE(up->close()) << up->error().detail.toStdString();
    EXPECT_EQ(server.read("bloques.bin"), data);

    auto down = client.openForReading("bloques.bin");
    ASSERT_TRUE(down) << client.lastError().detail.toStdString();
    QByteArray got;
    char block[255];
    for (;;) {
        const qint64 n = down->read(block, sizeof block);
        ASSERT_GE(n, 0);
        if (n == 0)
            break;
        got.append(block, n);
    }
    EXPECT_TRUE(down->close());
    EXPECT_EQ(got.size(), data.size());
    EXPECT_TRUE(got == data);

    // The connection is free again, and a download broken off leaves it usable.
    auto partial = client.openForReading("bloques.bin");
    ASSERT_TRUE(partial);
    ASSERT_EQ(partial->read(block, sizeof block), 255);
    EXPECT_TRUE(partial->close());
    partial.reset();
    auto entries = client.list();
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), 1);

    // An upload broken off is not confirmed, and the next command finds the connection again.
    auto broken = client.openForWriting("cortado.bin");
    ASSERT_TRUE(broken);
    ASSERT_TRUE(broken->write(data.left(1000)));
    broken->abort();
    EXPECT_FALSE(broken->isOpen());
    EXPECT_FALSE(broken->write(data.left(10)));
    ASSERT_TRUE(client.list()) << client.lastError().detail.toStdString();

    EXPECT_FALSE(client.openForReading("falta.bin"));
    EXPECT_EQ(client.lastError().replyCode, 550);
    auto emptyUpload = client.openForWriting("vacio.bin");
    ASSERT_TRUE(emptyUpload);
    EXPECT_TRUE(emptyUpload->close());
    EXPECT_TRUE(QFileInfo(server.path("vacio.bin")).isFile());
    EXPECT_EQ(QFileInfo(server.path("vacio.bin")).size(), 0);
    auto emptyDownload = client.openForReading("vacio.bin");
    ASSERT_TRUE(emptyDownload);
    EXPECT_EQ(emptyDownload->read(block, sizeof block), 0);
    EXPECT_TRUE(emptyDownload->close());
}

TEST(FtpClientTls, ProtectedConnectionsCheckTheServersCertificate)
{
    const testservers::Certificates& c = testservers::Certificates::address();
    ASSERT_TRUE(c.ok) << c.error.toStdString();
    testservers::FtpServer::Options tls;
    tls.certFile = c.certFile;
    tls.keyFile = c.keyFile;
    FtpServer server(tls);
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    ASSERT_TRUE(server.put("secreto.bin", everyByte(1000)));

    FtpOptions verified;
    verified.security = FtpSecurity::ExplicitTls;
    verified.caFile = c.caFile;
    FtpClient client;
    ASSERT_TRUE(client.connect("127.0.0.1", server.port(), FtpServer::kUser, FtpServer::kPassword, verified))
        << client.lastError().detail.toStdString();
    auto entries = client.list();
    ASSERT_TRUE(entries) << client.lastError().detail.toStdString();
    ASSERT_EQ(entries->size(), 1);
    QTemporaryDir local;
    ASSERT_TRUE(client.getFile("secreto.bin", local.filePath("s.bin")));
    EXPECT_EQ(testsupport::ReadBytes(local.filePath("s.bin")), everyByte(1000));

    // The system's store does not know the test CA.
    FtpOptions unknownCa;
    unknownCa.security = FtpSecurity::ExplicitTls;
    FtpClient refused;
    EXPECT_FALSE(refused.connect("127.0.0.1", server.port(), FtpServer::kUser, FtpServer::kPassword, unknownCa));
    EXPECT_EQ(refused.lastError().kind, FtpErrorKind::Certificate);

    // The certificate is for the address 127.0.0.1, not for a name of the machine.
    FtpClient wrongName;
    EXPECT_FALSE(wrongName.connect("localhost", server.port(), FtpServer::kUser, FtpServer::kPassword, verified));
    EXPECT_EQ(wrongName.lastError().kind, FtpErrorKind::Certificate);

    // Plain FTP refuses a server that requires TLS, without sending the password in clear.
    FtpClient plain;
    EXPECT_FALSE(plain.connect("127.0.0.1", server.port(), FtpServer::kUser, FtpServer::kPassword));
}
