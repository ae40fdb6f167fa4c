#include "platform/net/HttpsClient.h"

#include "support/servers/HttpsServer.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using testservers::Certificates;
using testservers::HttpsServer;

QByteArray upload(const HttpsServer& server, const QByteArray& path = "/uploadvb6.aspx?ruta_destino=%2Fa+b.pdf")
{
    return "https://" + server.host().toLatin1() + path;
}

net::HttpsOptions trusting(const Certificates& c = Certificates::local())
{
    net::HttpsOptions o;
    o.caFile = c.caFile;
    o.connectTimeoutMs = 5000;
    o.idleTimeoutMs = 10000;
    return o;
}

TEST(HttpsClientTest, AMultipartUploadArrivesWholeWithItsFields)
{
    HttpsServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    server.answer(200, "Archivo guardado");

    // Every byte value, a CR LF that could end a part, and the boundary's own hyphens.
    QByteArray data;
    for (int i = 0; i < 256; ++i)
        data += static_cast<char>(i);
    data += "\r\n--" + QByteArray(27, '-') + "\r\n";
    QByteArray random(300000, Qt::Uninitialized);
    QRandomGenerator(17).fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    data += random;

    QByteArray boundary = net::RandomBoundary();
    const QByteArray body = net::MultipartFileBody(boundary, "archivo", "Informe \"final\"\r\n.pdf",
                                                   "application/octet-stream", data);
    const net::HttpsResponse r = net::HttpsPost(upload(server), body,
                                                {{"Content-Type", "multipart/form-data; boundary=" + boundary},
                                                 {"Cache-Control", "no-cache"}},
                                                trusting());
    ASSERT_TRUE(r.answered()) << r.detail.toStdString();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "Archivo guardado");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1);
    const testservers::HttpsRequest& q = requests[0];
    EXPECT_EQ(q.method, "POST");
    EXPECT_EQ(q.path, "/uploadvb6.aspx");
    EXPECT_EQ(q.rawQuery, "ruta_destino=%2Fa+b.pdf");
    EXPECT_EQ(q.query.value("ruta_destino").toString(), "/a b.pdf");
    EXPECT_EQ(q.header("Content-Type"), QString::fromLatin1("multipart/form-data; boundary=" + boundary));
    EXPECT_EQ(q.header("Cache-Control"), "no-cache");
    EXPECT_EQ(q.body, body);
    ASSERT_EQ(q.parts.size(), 1);
    EXPECT_EQ(q.parts[0].name, "archivo");
    // Quotes and line breaks of a name cannot end its header.
    EXPECT_EQ(q.parts[0].filename, "Informe _final___.pdf");
    EXPECT_EQ(q.parts[0].contentType, "application/octet-stream");
    EXPECT_EQ(q.parts[0].data.size(), data.size());
    EXPECT_TRUE(q.parts[0].data == data);
}

TEST(HttpsClientTest, AnyStatusIsTheServersAnswer)
{
    HttpsServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    for (int status : {201, 302, 404, 500}) {
        SCOPED_TRACE(status);
        server.answer(status, "Ruta no permitida: ñandú");
        const net::HttpsResponse r = net::HttpsPost(upload(server), "x", {}, trusting());
        ASSERT_TRUE(r.answered()) << r.detail.toStdString();
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(QString::fromUtf8(r.body), "Ruta no permitida: ñandú");
    }
}

TEST(HttpsClientTest, AServerThatCannotBeVerifiedGetsNothing)
{
    const struct {
        const char* caso;
        const Certificates* servidor;
        const Certificates* confianza;  // nullptr: the system's store
    } casos[] = {
        {"another CA", &Certificates::otherCa(), &Certificates::local()},
        {"another name", &Certificates::otherName(), &Certificates::otherName()},
        {"the system's CAs", &Certificates::local(), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        HttpsServer server(*c.servidor);
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        net::HttpsOptions o = c.confianza ? trusting(*c.confianza) : trusting();
        if (!c.confianza)
            o.caFile.clear();
        const net::HttpsResponse r = net::HttpsPost(upload(server), "secreto", {}, o);
        EXPECT_EQ(r.error, net::HttpsErrorKind::Certificate) << r.detail.toStdString();
        EXPECT_FALSE(r.answered());
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.detail.contains("127.0.0.1")) << r.detail.toStdString();
        EXPECT_TRUE(server.requests().isEmpty());
    }
}

TEST(HttpsClientTest, UnreachableSilentAndPlainServersFailClearly)
{
    // Nothing listens on a port just closed.
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t len = sizeof a;
    ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len), 0);
    const int port = ntohs(a.sin_port);
    const QByteArray url = "https://127.0.0.1:" + QByteArray::number(port) + "/uploadvb6.aspx";
    ::close(s);
    net::HttpsResponse r = net::HttpsPost(url, "x", {}, trusting());
    EXPECT_EQ(r.error, net::HttpsErrorKind::Connect) << r.detail.toStdString();
    EXPECT_TRUE(r.detail.contains("127.0.0.1"));

    // A server that takes the connection and then says nothing: given up after the time-out.
    s = ::socket(AF_INET, SOCK_STREAM, 0);
    a.sin_port = 0;
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(s, 4), 0);
    len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    net::HttpsOptions o = trusting();
    o.connectTimeoutMs = 400;
    QElapsedTimer t;
    t.start();
    r = net::HttpsPost("https://127.0.0.1:" + QByteArray::number(ntohs(a.sin_port)) + "/x", "x", {}, o);
    EXPECT_EQ(r.error, net::HttpsErrorKind::Timeout) << r.detail.toStdString();
    EXPECT_LT(t.elapsed(), 5000);
    ::close(s);

    // Only HTTPS: a plain address is refused before anything is sent.
    for (const QByteArray& u : {QByteArray("http://127.0.0.1/x"), QByteArray("ftp://127.0.0.1/x"), QByteArray("https:///x"),
                                QByteArray("no es una dirección")}) {
        r = net::HttpsPost(u, "x", {}, trusting());
        EXPECT_EQ(r.error, net::HttpsErrorKind::InvalidUrl) << u.toStdString();
    }
    // A header value cannot add headers of its own.
    r = net::HttpsPost(url, "x", {{"X-Nombre", "a\r\nX-Otro: b"}}, trusting());
    EXPECT_FALSE(r.answered());
}

TEST(HttpsClientTest, BoundariesAndEncoding)
{
    const QByteArray a = net::RandomBoundary();
    const QByteArray b = net::RandomBoundary();
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 27 + 32);
    EXPECT_TRUE(a.startsWith(QByteArray(27, '-')));
    for (char c : a.mid(27))
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << a.toStdString();

    // A boundary that the data holds is changed for one it does not.
    QByteArray boundary = "--x";
    const QByteArray body = net::MultipartFileBody(boundary, "archivo", "a.txt", "text/plain", "uno --x dos");
    EXPECT_NE(boundary, "--x");
    EXPECT_TRUE(body.startsWith("--" + boundary + "\r\nContent-Disposition: form-data; name=\"archivo\"; "
                                "filename=\"a.txt\"\r\nContent-Type: text/plain\r\n\r\nuno --x dos\r\n--" + boundary +
                                "--\r\n"))
        << body.toStdString();

    const struct {
        const char* texto;
        const char* keep;
        const char* codificado;
    } casos[] = {
        {"AZaz09-._~", "", "AZaz09-._~"},
        {"a b+c&d#e/f?g=h%i", "", "a%20b%2Bc%26d%23e%2Ff%3Fg%3Dh%25i"},
        {"línea\r\nñandú €", "", "l%C3%ADnea%0D%0A%C3%B1and%C3%BA%20%E2%82%AC"},
        {"a!b'c", "!", "a!b%27c"},
        {"", "", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(net::PercentEncode(QString::fromUtf8(c.texto), c.keep), QByteArray(c.codificado)) << c.texto;
}

} // namespace
