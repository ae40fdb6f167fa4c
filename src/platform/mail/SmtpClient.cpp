#include "platform/mail/SmtpClient.h"

#include "platform/vb/VbError.h"

#include <curl/curl.h>

#include <QByteArray>

#include <cstring>
#include <memory>
#include <mutex>

namespace mail {

namespace {

void ensureCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;

// A host as the URL carries it: a name or an address, nothing that could change the URL.
bool isValidHost(const QString& host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']'))) {
        for (QChar c : host.mid(1, host.size() - 2))
            if (!(c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')) ||
                  c == QLatin1Char(':') || c == QLatin1Char('.')))
                return false;
        return true;
    }
    for (QChar c : host)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_')))
            return false;
    return true;
}

QString hostForUrl(const QString& host)
{
    // A bare IPv6 address goes between brackets.
    if (host.count(QLatin1Char(':')) >= 2 && !host.startsWith(QLatin1Char('[')))
        return QLatin1Char('[') + host + QLatin1Char(']');
    return host;
}

struct Upload {
    QByteArray data;
    qsizetype offset = 0;
};

size_t readUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* up = static_cast<Upload*>(user);
    const size_t room = size * count;
    const size_t left = size_t(up->data.size() - up->offset);
    const size_t n = left < room ? left : room;
    std::memcpy(buffer, up->data.constData() + up->offset, n);
    up->offset += qsizetype(n);
    return n;
}

Failure classify(CURLcode code, long smtpCode)
{
    switch (code) {
    case CURLE_OK:
        return Failure::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        return Failure::Connect;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return Failure::Login;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
        return Failure::Tls;
    default:
        return smtpCode >= 400 ? Failure::Rejected : Failure::Other;
    }
}

QString describe(Failure failure, const ServerSettings& s)
{
    const QString server = s.host + QLatin1Char(':') + QString::number(s.effectivePort());
    switch (failure) {
    case Failure::Connect:
        return QStringLiteral("No se pudo conectar con el servidor de correo %1").arg(server);
    case Failure::Tls:
        return QStringLiteral("No se pudo establecer una conexión segura con el servidor de correo %1").arg(server);
    case Failure::Login:
        return QStringLiteral("El servidor de correo %1 no aceptó el usuario o la contraseña").arg(server);
    case Failure::Rejected:
        return QStringLiteral("El servidor de correo %1 rechazó el mensaje").arg(server);
    case Failure::Invalid:
        return QStringLiteral("El mensaje no se pudo armar");
    default:
        return QStringLiteral("No se pudo enviar el correo por %1").arg(server);
    }
}

class Session {
public:
    explicit Session(const ServerSettings& s) : s_(s)
    {
        ensureCurl();
        easy_.reset(curl_easy_init());
        error_[0] = '\0';
    }

    // The options every session has; false when the settings cannot make a URL.
    bool prepare(Result& result)
    {
        if (!easy_) {
            result.failure = Failure::Other;
            result.detail = QStringLiteral("No se pudo iniciar la biblioteca de correo");
            return false;
        }
        if (!isValidHost(hostForUrl(s_.host))) {
            result.failure = Failure::Invalid;
            result.detail = QStringLiteral("El servidor de correo \"%1\" no es válido").arg(s_.host);
            return false;
        }
        CURL* h = easy_.get();
        const bool implicit = s_.security == Security::ImplicitTls;
        url_ = (QString::fromLatin1(implicit ? "smtps://" : "smtp://") + hostForUrl(s_.host) + QLatin1Char(':') +
                QString::number(s_.effectivePort()))
                   .toUtf8();
        curl_easy_setopt(h, CURLOPT_URL, url_.constData());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(s_.connectTimeoutMs));
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(s_.timeoutMs));
        curl_easy_setopt(h, CURLOPT_USE_SSL,
                         s_.security == Security::StartTlsIfOffered ? long(CURLUSESSL_TRY) : long(CURLUSESSL_ALL));
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!s_.caFile.isEmpty()) {
            ca_ = s_.caFile.toLocal8Bit();
            curl_easy_setopt(h, CURLOPT_CAINFO, ca_.constData());
        }
        if (!s_.user.isEmpty()) {
            user_ = s_.user.toUtf8();
            password_ = s_.password.toUtf8();
            curl_easy_setopt(h, CURLOPT_USERNAME, user_.constData());
            curl_easy_setopt(h, CURLOPT_PASSWORD, password_.constData());
            if (!s_.loginOptions.isEmpty()) {
                options_ = s_.loginOptions.toUtf8();
                curl_easy_setopt(h, CURLOPT_LOGIN_OPTIONS, options_.constData());
            }
        }
        return true;
    }

    CURL* handle() const { return easy_.get(); }

    Result perform()
    {
        Result result;
        const CURLcode code = curl_easy_perform(easy_.get());
        long reply = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &reply);
        result.curlCode = int(code);
        result.smtpCode = reply;
        result.failure = classify(code, reply);
        if (!result.ok()) {
            QString why = QString::fromUtf8(error_).trimmed();
            if (why.isEmpty())
                why = QString::fromUtf8(curl_easy_strerror(code));
            if (!s_.password.isEmpty())
                why.replace(s_.password, QStringLiteral("***"));
            result.detail = describe(result.failure, s_) + QStringLiteral(": ") + why;
        }
        // The password leaves the session's memory with it.
        password_.fill('\0');
        return result;
    }

private:
    const ServerSettings& s_;
    Easy easy_;
    char error_[CURL_ERROR_SIZE];
    QByteArray url_, ca_, user_, password_, options_;
};

} // namespace

QString failureName(Failure failure)
{
    switch (failure) {
    case Failure::None: return QStringLiteral("ok");
    case Failure::Connect: return QStringLiteral("connect");
    case Failure::Tls: return QStringLiteral("tls");
    case Failure::Login: return QStringLiteral("login");
    case Failure::Rejected: return QStringLiteral("rejected");
    case Failure::Invalid: return QStringLiteral("invalid");
    case Failure::Other: return QStringLiteral("other");
    }
    return {};
}

SmtpClient::SmtpClient(ServerSettings settings) : settings_(std::move(settings)) {}

Result SmtpClient::checkLogin() const
{
    Session session(settings_);
    Result result;
    if (!session.prepare(result))
        return result;
    // The connect phase of an SMTP transfer is the greeting, EHLO, STARTTLS and AUTH.
    curl_easy_setopt(session.handle(), CURLOPT_CONNECT_ONLY, 1L);
    return session.perform();
}

Result SmtpClient::send(const Message& message) const
{
    Result result;
    Upload upload;
    try {
        upload.data = formatMessage(message);
    } catch (const vb::VbError& e) {
        result.failure = Failure::Invalid;
        result.detail = e.Description;
        return result;
    }
    if (message.to.isEmpty() && message.cc.isEmpty() && message.bcc.isEmpty()) {
        result.failure = Failure::Invalid;
        result.detail = QStringLiteral("El mensaje no tiene destinatarios");
        return result;
    }

    Session session(settings_);
    if (!session.prepare(result))
        return result;
    CURL* h = session.handle();
    const QByteArray from = '<' + message.from.address.trimmed().toUtf8() + '>';
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.constData());
    curl_slist* raw = nullptr;
    for (const QList<Address>* list : {&message.to, &message.cc, &message.bcc})
        for (const Address& a : *list)
            raw = curl_slist_append(raw, ('<' + a.address.trimmed().toUtf8() + '>').constData());
    List recipients(raw);
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(h, CURLOPT_READFUNCTION, &readUpload);
    curl_easy_setopt(h, CURLOPT_READDATA, &upload);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
    return session.perform();
}

} // namespace mail
