#include "platform/net/HttpsClient.h"

#include <QFile>
#include <QRandomGenerator>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace net {

namespace {

// What is kept of an answer: the server's text for a message, never a file.
constexpr qsizetype kMaxBody = 1 << 20;

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* body = static_cast<QByteArray*>(user);
    const size_t n = size * count;
    const qsizetype room = kMaxBody - body->size();
    if (room > 0)
        body->append(data, std::min<qsizetype>(room, static_cast<qsizetype>(n)));
    return n;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

HttpsResponse failure(HttpsErrorKind kind, const QString& detail)
{
    HttpsResponse r;
    r.error = kind;
    r.detail = detail;
    return r;
}

} // namespace

QByteArray RandomBoundary()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QByteArray hex;
    for (quint32 w : words)
        hex += QByteArray::number(w, 16).rightJustified(8, '0');
    return QByteArray(27, '-') + hex.toUpper();
}

QByteArray MultipartFileBody(QByteArray& boundary, const QByteArray& fieldName, QByteArray fileName,
                             const QByteArray& contentType, const QByteArray& data)
{
    for (char& c : fileName)
        if (c == '"' || c == '\r' || c == '\n')
            c = '_';
    while (boundary.isEmpty() || data.contains(boundary))
        boundary = RandomBoundary();
    QByteArray body;
    body.reserve(data.size() + 512);
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + fieldName + "\"; filename=\"" + fileName + "\"\r\n";
    body += "Content-Type: " + contentType + "\r\n\r\n";
    body += data;
    body += "\r\n--" + boundary + "--\r\n";
    return body;
}

QByteArray PercentEncode(const QString& text, const QByteArray& keep)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size() * 3);
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || (c != 0 && keep.contains(static_cast<char>(c)));
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

HttpsResponse HttpsPost(const QByteArray& url, const QByteArray& body, const HttpHeaders& headers,
                        const HttpsOptions& options)
{
    const QUrl parsed = QUrl::fromEncoded(url, QUrl::StrictMode);
    const QString host = parsed.host();
    if (!parsed.isValid() || parsed.scheme() != QLatin1String("https") || host.isEmpty())
        return failure(HttpsErrorKind::InvalidUrl,
                       QStringLiteral("La dirección %1 no es una dirección HTTPS válida").arg(QString::fromUtf8(url)));

    globalInit();
    std::unique_ptr<CURL, CurlDeleter> easy(curl_easy_init());
    if (!easy)
        return failure(HttpsErrorKind::Internal, QStringLiteral("No se pudo preparar la conexión con %1").arg(host));

    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpsResponse response;
    CURL* c = easy.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = QFile::encodeName(options.caFile);
    if (!options.caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(1, options.connectTimeoutMs)));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(options.idleTimeoutMs / 1000)));
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);

    std::unique_ptr<curl_slist, CurlDeleter> list;
    for (const auto& [name, value] : headers) {
        // A header is one line: a value with a line break in it would add headers of its own.
        if (name.contains('\r') || name.contains('\n') || value.contains('\r') || value.contains('\n'))
            return failure(HttpsErrorKind::Internal, QStringLiteral("Encabezado no válido para %1").arg(host));
        const QByteArray line = name + ": " + value;
        curl_slist* grown = curl_slist_append(list.get(), line.constData());
        if (!grown)
            return failure(HttpsErrorKind::Internal, QStringLiteral("No se pudo preparar el pedido a %1").arg(host));
        (void)list.release();
        list.reset(grown);
    }
    // Without it libcurl waits for a "100 Continue" that many servers never send.
    if (curl_slist* grown = curl_slist_append(list.get(), "Expect:")) {
        (void)list.release();
        list.reset(grown);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());

    const CURLcode code = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK) {
        response.status = status;
        return response;
    }

    QString why = QString::fromUtf8(errorBuffer).trimmed();
    if (why.isEmpty())
        why = QString::fromUtf8(curl_easy_strerror(code));
    HttpsErrorKind kind = HttpsErrorKind::Internal;
    QString detail;
    switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        kind = HttpsErrorKind::InvalidUrl;
        detail = QStringLiteral("La dirección %1 no es una dirección HTTPS válida").arg(QString::fromUtf8(url));
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        kind = HttpsErrorKind::Resolve;
        detail = QStringLiteral("No se encuentra el servidor %1").arg(host);
        break;
    case CURLE_COULDNT_CONNECT:
        kind = HttpsErrorKind::Connect;
        detail = QStringLiteral("No se pudo conectar con el servidor %1").arg(host);
        break;
    case CURLE_OPERATION_TIMEDOUT:
        kind = HttpsErrorKind::Timeout;
        detail = QStringLiteral("El servidor %1 no respondió a tiempo").arg(host);
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
        kind = HttpsErrorKind::Certificate;
        detail = QStringLiteral("El servidor %1 presentó un certificado que no se pudo verificar; no se le envió nada")
                     .arg(host);
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CIPHER:
        kind = HttpsErrorKind::Tls;
        detail = QStringLiteral("No se pudo establecer una conexión segura con el servidor %1").arg(host);
        break;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        kind = HttpsErrorKind::Dropped;
        detail = QStringLiteral("Se cortó la conexión con el servidor %1").arg(host);
        break;
    default:
        detail = QStringLiteral("Falló el pedido al servidor %1").arg(host);
        break;
    }
    HttpsResponse r = failure(kind, detail + QStringLiteral(" (") + why + QLatin1Char(')'));
    r.status = status;
    return r;
}

} // namespace net
