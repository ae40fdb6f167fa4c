#pragma once

// A real HTTPS server for tests: Python's http.server with ssl on 127.0.0.1, on a free port,
// started by the test and stopped when the object goes. It answers every POST with the status
// and text the test sets, and writes down each request it took (path, query, headers, the
// parts of a multipart body with their bytes). Test certificates are made with openssl.
// Header only; the tests of the send dialog use it too.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

namespace httpstest {

inline const char* kPython = "/usr/bin/python3";

// A test CA and a server certificate it signed for the names given (DNS names or addresses).
struct Certificates {
    bool ok = false;
    QString caFile;
    QString certFile;
    QString keyFile;
    QString error;

    static Certificates make(const QString& folder, const QStringList& altNames)
    {
        Certificates c;
        QDir().mkpath(folder);
        const auto run = [&](const QStringList& args) {
            QProcess p;
            p.setWorkingDirectory(folder);
            p.start(QStringLiteral("openssl"), args);
            const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
            if (!ok)
                c.error = QString::fromLocal8Bit(p.readAllStandardError());
            return ok;
        };
        QStringList san;
        for (const QString& n : altNames)
            san << ((!n.isEmpty() && n.front().isDigit()) ? QStringLiteral("IP:") : QStringLiteral("DNS:")) + n;
        QFile ext(folder + QStringLiteral("/server.ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return c;
        ext.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
                  "extendedKeyUsage=serverAuth\nsubjectAltName=" + san.join(QLatin1Char(',')).toUtf8() + "\n");
        ext.close();
        const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        c.ok = run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                   QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                               QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                               QStringLiteral("-subj"), QStringLiteral("/CN=CA de prueba HTTPS"),
                               QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                               QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}) &&
               run(QStringList{QStringLiteral("req")} + ec +
                   QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                               QStringLiteral("server.csr"), QStringLiteral("-subj"),
                               QStringLiteral("/CN=") + altNames.value(0)}) &&
               run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                    QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")});
        c.caFile = folder + QStringLiteral("/ca.pem");
        c.certFile = folder + QStringLiteral("/server.pem");
        c.keyFile = folder + QStringLiteral("/server.key");
        return c;
    }

    // For 127.0.0.1, made once for the whole test run.
    static const Certificates& local()
    {
        static const Certificates c = make(folder(QStringLiteral("local")), {QStringLiteral("127.0.0.1")});
        return c;
    }
    // Another CA's certificate for 127.0.0.1: a client that trusts only local()'s CA refuses it.
    static const Certificates& otherCa()
    {
        static const Certificates c = make(folder(QStringLiteral("otra-ca")), {QStringLiteral("127.0.0.1")});
        return c;
    }
    // local()-like, but for the name "otro.example" only: right CA, wrong name.
    static const Certificates& otherName()
    {
        static const Certificates c = make(folder(QStringLiteral("otro-nombre")), {QStringLiteral("otro.example")});
        return c;
    }

private:
    static QString folder(const QString& name)
    {
        static QTemporaryDir dir;
        return dir.path() + QLatin1Char('/') + name;
    }
};

// One request as the server took it.
struct Request {
    QString method;
    QString path;         // without the query
    QByteArray rawQuery;  // as it came, still encoded
    QJsonObject query;    // decoded: key -> first value
    QJsonObject headers;  // lower-case names
    QByteArray body;
    struct FormPart {
        QString name;
        QString filename;
        QString contentType;
        QByteArray data;
    };
    QList<FormPart> parts;

    QString header(const QString& name) const { return headers.value(name.toLower()).toString(); }
};

class HttpsServer {
public:
    explicit HttpsServer(const Certificates& certificates = Certificates::local()) : certificates_(certificates) {}
    ~HttpsServer() { stop(); }
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    bool start()
    {
        if (!certificates_.ok)
            return failed(QStringLiteral("no certificates: ") + certificates_.error);
        if (!dir_.isValid())
            return failed(QStringLiteral("no temporary folder"));
        QDir(dir_.path()).mkpath(QStringLiteral("requests"));
        QFile script(dir_.path() + QStringLiteral("/server.py"));
        if (!script.open(QIODevice::WriteOnly))
            return failed(QStringLiteral("cannot write the server script"));
        script.write(kScript);
        script.close();
        answer(200, "OK");
        process_.start(QString::fromLatin1(kPython),
                       {script.fileName(), QStringLiteral("--cert"), certificates_.certFile, QStringLiteral("--key"),
                        certificates_.keyFile, QStringLiteral("--dir"), dir_.path()});
        if (!process_.waitForStarted(10000))
            return failed(QStringLiteral("python did not start"));
        QElapsedTimer wait;
        wait.start();
        QByteArray out;
        while (wait.elapsed() < 20000) {
            process_.waitForReadyRead(200);
            out += process_.readAllStandardOutput();
            const qsizetype at = out.indexOf("PORT ");
            if (at >= 0 && out.indexOf('\n', at) > at) {
                port_ = out.mid(at + 5, out.indexOf('\n', at) - at - 5).trimmed().toInt();
                return port_ > 0;
            }
            if (process_.state() == QProcess::NotRunning)
                break;
        }
        return failed(QStringLiteral("the server did not start: ") + QString::fromLocal8Bit(process_.readAllStandardError()));
    }

    void stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) {
                process_.kill();
                process_.waitForFinished(5000);
            }
        }
    }

    // What the server answers to the next requests.
    void answer(int status, const QByteArray& text)
    {
        QFile f(dir_.path() + QStringLiteral("/answer"));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(QByteArray::number(status) + "\n" + text);
    }

    int port() const { return port_; }
    // "127.0.0.1:<port>", as a host setting names the server.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    QString error() const { return error_; }

    // The requests taken so far, oldest first.
    QList<Request> requests() const
    {
        QDir d(dir_.path() + QStringLiteral("/requests"));
        QStringList names = d.entryList({QStringLiteral("*.json")}, QDir::Files);
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return a.section(QLatin1Char('.'), 0, 0).toInt() < b.section(QLatin1Char('.'), 0, 0).toInt();
        });
        QList<Request> list;
        for (const QString& n : names) {
            QFile f(d.filePath(n));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
            Request r;
            r.method = o.value(QStringLiteral("method")).toString();
            r.path = o.value(QStringLiteral("path")).toString();
            r.rawQuery = o.value(QStringLiteral("raw_query")).toString().toLatin1();
            r.query = o.value(QStringLiteral("query")).toObject();
            r.headers = o.value(QStringLiteral("headers")).toObject();
            r.body = QByteArray::fromBase64(o.value(QStringLiteral("body")).toString().toLatin1());
            for (const QJsonValue& v : o.value(QStringLiteral("parts")).toArray()) {
                const QJsonObject p = v.toObject();
                r.parts.push_back({p.value(QStringLiteral("name")).toString(), p.value(QStringLiteral("filename")).toString(),
                                   p.value(QStringLiteral("content_type")).toString(),
                                   QByteArray::fromBase64(p.value(QStringLiteral("data")).toString().toLatin1())});
            }
            list << r;
        }
        return list;
    }

private:
    bool failed(const QString& why)
    {
        error_ = why;
        stop();
        return false;
    }

    static constexpr const char* kScript = R"PY(
import argparse, base64, email.parser, email.policy, http.server, json, os, ssl, sys, threading, urllib.parse

p = argparse.ArgumentParser()
p.add_argument('--cert'); p.add_argument('--key'); p.add_argument('--dir')
a = p.parse_args()
counter = [0]
lock = threading.Lock()

def parts_of(ctype, body):
    if not ctype.lower().startswith('multipart/'):
        return []
    msg = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b'Content-Type: ' + ctype.encode('latin-1') + b'\r\n\r\n' + body)
    out = []
    for part in msg.iter_parts():
        out.append({'name': part.get_param('name', header='content-disposition') or '',
                    'filename': part.get_filename() or '',
                    'content_type': part.get_content_type(),
                    'data': base64.b64encode(part.get_payload(decode=True) or b'').decode()})
    return out

class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    def log_message(self, *args):
        pass
    def do_POST(self):
        length = int(self.headers.get('Content-Length') or 0)
        body = self.rfile.read(length)
        path, _, raw_query = self.path.partition('?')
        query = {k: v[0] for k, v in urllib.parse.parse_qs(raw_query, keep_blank_values=True).items()}
        record = {'method': 'POST', 'path': path, 'raw_query': raw_query, 'query': query,
                  'headers': {k.lower(): v for k, v in self.headers.items()},
                  'body': base64.b64encode(body).decode(),
                  'parts': parts_of(self.headers.get('Content-Type') or '', body)}
        with lock:
            counter[0] += 1
            n = counter[0]
        with open(os.path.join(a.dir, 'requests', '%d.json.tmp' % n), 'w') as f:
            json.dump(record, f)
        os.rename(os.path.join(a.dir, 'requests', '%d.json.tmp' % n), os.path.join(a.dir, 'requests', '%d.json' % n))
        with open(os.path.join(a.dir, 'answer'), 'rb') as f:
            status, _, text = f.read().partition(b'\n')
        self.send_response(int(status))
        self.send_header('Content-Type', 'text/plain; charset=utf-8')
        self.send_header('Content-Length', str(len(text)))
        self.end_headers()
        self.wfile.write(text)

server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(a.cert, a.key)
server.socket = ctx.wrap_socket(server.socket, server_side=True)
print('PORT %d' % server.server_address[1], flush=True)
server.serve_forever()
)PY";

    Certificates certificates_;
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
    QString error_;
};

} // namespace httpstest
