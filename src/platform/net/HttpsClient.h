#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace net {

// The settings of one HTTPS request.
struct HttpsOptions {
    // The certificates that vouch for the server, in PEM; empty: the system's store. The
    // server's certificate and its name are always checked.
    QString caFile;
    int connectTimeoutMs = 30000;
    // How long the server may go without taking or sending a byte before the request is given up.
    int idleTimeoutMs = 120000;
};

enum class HttpsErrorKind {
    None,         // the server answered (whatever its status)
    InvalidUrl,   // not an https:// address, or no host in it
    Resolve,      // the server's name is unknown
    Connect,      // the server could not be reached
    Timeout,
    Certificate,  // the server's certificate or name did not check out
    Tls,          // the protected channel could not be set up
    Dropped,      // the connection broke off before the whole answer came
    Internal,
};

struct HttpsResponse {
    HttpsErrorKind error = HttpsErrorKind::None;
    // The HTTP status of the answer; 0 when none came.
    long status = 0;
    // The body of the answer (its first megabyte).
    QByteArray body;
    // What went wrong, for people; it names the host.
    QString detail;

    bool answered() const { return error == HttpsErrorKind::None; }
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// A POST of the body to an https:// address, with the headers given, on libcurl. Redirections
// are not followed (their status is the answer). Blocks until the answer is in or the request
// failed.
HttpsResponse HttpsPost(const QByteArray& url, const QByteArray& body, const HttpHeaders& headers,
                        const HttpsOptions& options = {});

// A multipart/form-data boundary: 27 hyphens and 32 hexadecimal digits from the system's random
// source, so that neither the server nor anyone else can guess it.
QByteArray RandomBoundary();

// The body of a form with one file part: the part's head (its disposition with the field name
// and the file name, and its content type), the file's bytes and the closing boundary. The
// file name comes as the bytes it travels in; double quotes and line breaks in it are
// replaced by "_" so that it cannot end the header. A boundary found inside the data is
// replaced by a fresh one, which `boundary` then holds.
QByteArray MultipartFileBody(QByteArray& boundary, const QByteArray& fieldName, QByteArray fileName,
                             const QByteArray& contentType, const QByteArray& data);

// The UTF-8 bytes of the text with every byte outside A-Z, a-z, 0-9 and "-", ".", "_", "~"
// (and outside `keep`) written as "%" and two upper-case hexadecimal digits.
QByteArray PercentEncode(const QString& text, const QByteArray& keep = {});

} // namespace net
