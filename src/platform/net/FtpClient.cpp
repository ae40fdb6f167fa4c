#include "platform/net/FtpClient.h"

#include "platform/net/FtpListing.h"
#include "platform/net/FtpPaths.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>

namespace net {

namespace {

// Bytes a download may have waiting before libcurl is asked to hold back.
constexpr qint64 kMaxBuffered = 1 << 20;

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

bool hostIsValid(const QString& host)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9._-]+$"));
    static const QRegularExpression v6(QStringLiteral("^\\[?[0-9A-Fa-f:.]+(%[A-Za-z0-9]+)?\\]?$"));
    return name.match(host).hasMatch() || (host.contains(QLatin1Char(':')) && v6.match(host).hasMatch());
}

bool credentialIsValid(const QString& text)
{
    for (QChar c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
    return true;
}

// The quoted path of a 257 reply: 257 "/a ""b""" is current directory.
QString pathOf257(const QString& reply)
{
    const qsizetype open = reply.indexOf(QLatin1Char('"'));
    if (open < 0)
        return {};
    QString path;
    for (qsizetype i = open + 1; i < reply.size(); ++i) {
        if (reply[i] == QLatin1Char('"')) {
            if (i + 1 < reply.size() && reply[i + 1] == QLatin1Char('"')) {
                path += QLatin1Char('"');
                ++i;
                continue;
            }
            return path;
        }
        path += reply[i];
    }
    return {};
}

class SList {
public:
    ~SList() { curl_slist_free_all(list_); }
    void append(const QByteArray& line) { list_ = curl_slist_append(list_, line.constData()); }
    curl_slist* get() const { return list_; }

private:
    curl_slist* list_ = nullptr;
};

} // namespace

struct FtpTransfer::State {
    FtpClient::Impl* owner = nullptr;
    bool reading = true;
    bool added = false;
    bool open = false;
    bool started = false;
    bool done = false;
    bool finishing = false;
    bool paused = false;
    CURLcode result = CURLE_OK;
    QByteArray buffer;
    qint64 moved = 0;
    FtpError error;
};

struct FtpClient::Impl {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    bool connected = false;
    QString host;
    int port = 0;
    QByteArray user;
    QByteArray password;
    FtpOptions options;
    QString cwd = QStringLiteral("/");
    bool noMlsd = false;
    int refused = 0;
    FtpError error;
    QString lastReply;
    int lastReplyCode = 0;
    QStringList pendingLines;
    QList<QPair<int, QString>> replies;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    QString localFailure;
    FtpTransfer::State* active = nullptr;

    ~Impl() { closeHandles(); }

    // --- handles and requests ---------------------------------------------------------------

    bool openHandles()
    {
        globalInit();
        multi = curl_multi_init();
        easy = curl_easy_init();
        if (!multi || !easy) {
            closeHandles();
            return false;
        }
        return true;
    }

    void closeHandles()
    {
        if (active) {
            abortTransfer(*active);
            active->open = false;
            active->owner = nullptr;
            active = nullptr;
        }
        // The multi handle holds the connection: its cleanup says QUIT and closes it.
        if (multi)
            curl_multi_cleanup(multi);
        if (easy)
            curl_easy_cleanup(easy);
        multi = nullptr;
        easy = nullptr;
        connected = false;
        password.fill('\0');
        password.clear();
    }

    QByteArray baseUrl() const
    {
        QByteArray url = options.security == FtpSecurity::ImplicitTls ? "ftps://" : "ftp://";
        QString h = host;
        if (h.contains(QLatin1Char(':')) && !h.startsWith(QLatin1Char('[')))
            h = QLatin1Char('[') + h + QLatin1Char(']');
        url += h.toUtf8();
        if (port > 0)
            url += ':' + QByteArray::number(port);
        url += '/';
        return url;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* user)
    {
        static_cast<Impl*>(user)->takeLine(QByteArray(data, static_cast<qsizetype>(size * count)));
        return size * count;
    }

    void takeLine(const QByteArray& bytes)
    {
        QString line = decode(bytes);
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        auto codeOf = [](const QString& l) -> int {
            if (l.size() < 3 || !l[0].isDigit() || !l[1].isDigit() || !l[2].isDigit())
                return 0;
            return l.left(3).toInt();
        };
        if (pendingLines.isEmpty()) {
            const int code = codeOf(line);
            if (!code)
                return;
            if (line.size() > 3 && line[3] == QLatin1Char('-')) {
                pendingLines << line;
                return;
            }
            completeReply(code, line);
            return;
        }
        pendingLines << line;
        const QString first = pendingLines.first().left(3);
        if (line.startsWith(first) && (line.size() == 3 || line[3] == QLatin1Char(' '))) {
            const QString text = pendingLines.join(QStringLiteral("\r\n"));
            pendingLines.clear();
            completeReply(first.toInt(), text);
        }
    }

    void completeReply(int code, const QString& text)
    {
        replies.append({code, text});
        lastReply = text;
        lastReplyCode = code;
    }

    void prepare(const QByteArray& path, bool binary = true)
    {
        curl_easy_reset(easy);
        replies.clear();
        pendingLines.clear();
        localFailure.clear();
        errorBuffer[0] = '\0';
        const QByteArray url = baseUrl() + path;
        curl_easy_setopt(easy, CURLOPT_URL, url.constData());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        if (!user.isEmpty()) {
            curl_easy_setopt(easy, CURLOPT_USERNAME, user.constData());
            curl_easy_setopt(easy, CURLOPT_PASSWORD, password.constData());
        }
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutMs));
        curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, static_cast<long>(options.responseTimeoutMs / 1000)));
        // Every command carries its absolute path; libcurl never changes the directory itself.
        curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
        curl_easy_setopt(easy, CURLOPT_FTP_USE_EPSV, 1L);
        curl_easy_setopt(easy, CURLOPT_FTP_SKIP_PASV_IP, 1L);
        if (!options.passive)
            curl_easy_setopt(easy, CURLOPT_FTPPORT, "-");
        if (options.security != FtpSecurity::None) {
            curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
            curl_easy_setopt(easy, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            if (!options.caFile.isEmpty()) {
                const QByteArray ca = QFile::encodeName(options.caFile);
                curl_easy_setopt(easy, CURLOPT_CAINFO, ca.constData());
            }
        }
        curl_easy_setopt(easy, CURLOPT_TRANSFERTEXT, binary ? 0L : 1L);
    }

    // A whole request, waiting for its end; no window message runs meanwhile.
    CURLcode perform()
    {
        if (curl_multi_add_handle(multi, easy) != CURLM_OK)
            return CURLE_FAILED_INIT;
        CURLcode result = CURLE_OK;
        for (;;) {
            int running = 0;
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                break;
            }
            if (finished(&result))
                break;
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
        curl_multi_remove_handle(multi, easy);
        return result;
    }

    bool finished(CURLcode* result)
    {
        int left = 0;
        bool done = false;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) {
                *result = msg->data.result;
                done = true;
            }
        }
        return done;
    }

    // --- errors -----------------------------------------------------------------------------

    bool fail(FtpErrorKind kind, const QString& detail, FtpError* also = nullptr)
    {
        error = FtpError{};
        error.kind = kind;
        error.detail = detail;
        if (also)
            *also = error;
        return false;
    }

    // Records the outcome of a request; true when it succeeded.
    bool outcome(CURLcode code, FtpError* also = nullptr)
    {
        if (code == CURLE_OK)
            return true;
        FtpErrorKind kind = FtpErrorKind::Internal;
        switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
            kind = FtpErrorKind::Resolve;
            break;
        case CURLE_COULDNT_CONNECT:
            kind = FtpErrorKind::Connect;
            break;
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_FTP_ACCEPT_TIMEOUT:
            kind = FtpErrorKind::Timeout;
            break;
        case CURLE_LOGIN_DENIED:
            kind = FtpErrorKind::Login;
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
            kind = FtpErrorKind::Certificate;
            break;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_SHUTDOWN_FAILED:
            kind = FtpErrorKind::Tls;
            break;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_FTP_ACCEPT_FAILED:
            kind = FtpErrorKind::Dropped;
            break;
        case CURLE_WRITE_ERROR:
        case CURLE_READ_ERROR:
        case CURLE_ABORTED_BY_CALLBACK:
            kind = localFailure.isEmpty() ? FtpErrorKind::Internal : FtpErrorKind::LocalFile;
            break;
        default:
            kind = FtpErrorKind::Internal;
            break;
        }
        error = FtpError{};
        error.kind = kind;
        error.replyCode = lastReplyCode;
        error.reply = lastReply;
        // A refusal of the server, whatever libcurl made of it, is the server's reply.
        if ((kind == FtpErrorKind::Internal || kind == FtpErrorKind::Dropped) && lastReplyCode >= 400 && !replies.isEmpty())
            kind = error.kind = FtpErrorKind::ServerReply;
        QString detail = QString::fromUtf8(errorBuffer).trimmed();
        if (detail.isEmpty())
            detail = QString::fromUtf8(curl_easy_strerror(code));
        if (!localFailure.isEmpty())
            detail = localFailure;
        error.detail = detail;
        if (also)
            *also = error;
        return false;
    }

    bool ready()
    {
        if (!connected || !easy)
            return fail(FtpErrorKind::NotConnected, QStringLiteral("No hay una conexión abierta con el servidor"));
        if (active)
            return fail(FtpErrorKind::TransferInProgress, QStringLiteral("Hay una transferencia de archivo en curso"));
        return true;
    }

    bool checkName(const QString& name)
    {
        if (!FtpIsCommandSafe(name))
            return fail(FtpErrorKind::InvalidArgument, QStringLiteral("Nombre no válido"));
        return true;
    }

    // Commands on the control connection, in order; the first refusal ends them.
    bool quote(const QList<QByteArray>& commands)
    {
        // An absolute path: libcurl then leaves the directory the commands set alone.
        prepare(QByteArrayLiteral("%2F"));
        SList list;
        for (const QByteArray& c : commands)
            list.append(c);
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(easy, CURLOPT_QUOTE, list.get());
        return outcome(perform());
    }

    QByteArray command(const char* verb, const QString& path) const
    {
        return QByteArray(verb) + ' ' + path.toUtf8();
    }

    // --- transfers --------------------------------------------------------------------------

    static size_t onTransferWrite(char* data, size_t size, size_t count, void* user)
    {
        auto* s = static_cast<FtpTransfer::State*>(user);
        const size_t n = size * count;
        s->started = true;
        if (s->buffer.size() >= kMaxBuffered) {
            s->paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        s->buffer.append(data, static_cast<qsizetype>(n));
        s->moved += static_cast<qint64>(n);
        return n;
    }

    static size_t onTransferRead(char* data, size_t size, size_t count, void* user)
    {
        auto* s = static_cast<FtpTransfer::State*>(user);
        s->started = true;
        const size_t room = size * count;
        if (!s->buffer.isEmpty()) {
            const size_t n = std::min(room, static_cast<size_t>(s->buffer.size()));
            std::memcpy(data, s->buffer.constData(), n);
            s->buffer.remove(0, static_cast<qsizetype>(n));
            s->moved += static_cast<qint64>(n);
            return n;
        }
        if (s->finishing)
            return 0;
        s->paused = true;
        return CURL_READFUNC_PAUSE;
    }

    void resume(FtpTransfer::State& s)
    {
        if (s.paused && !s.done) {
            s.paused = false;
            curl_easy_pause(easy, CURLPAUSE_CONT);
        }
    }

    // Runs the transfer until `until` holds or it ends; false when it stalled past the time.
    bool pump(FtpTransfer::State& s, const std::function<bool()>& until)
    {
        QElapsedTimer idle;
        idle.start();
        qint64 seen = s.moved;
        while (!s.done && !until()) {
            int running = 0;
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                s.done = true;
                s.result = CURLE_FAILED_INIT;
                break;
            }
            CURLcode result = CURLE_OK;
            if (finished(&result)) {
                s.done = true;
                s.result = result;
                break;
            }
            if (until())
                break;
            curl_multi_poll(multi, nullptr, 0, 20, nullptr);
            if (s.moved != seen) {
                seen = s.moved;
                idle.restart();
            } else if (idle.elapsed() > options.responseTimeoutMs) {
                abortTransfer(s);
                s.done = true;
                s.result = CURLE_OPERATION_TIMEDOUT;
                return false;
            }
        }
        return true;
    }

    void abortTransfer(FtpTransfer::State& s)
    {
        if (s.added) {
            curl_multi_remove_handle(multi, easy);
            s.added = false;
        }
    }

    // The end of a transfer: the handle leaves the multi handle and the connection is free.
    void endTransfer(FtpTransfer::State& s)
    {
        abortTransfer(s);
        s.open = false;
        if (active == &s)
            active = nullptr;
    }

    bool transferOutcome(FtpTransfer::State& s)
    {
        if (s.result == CURLE_OK)
            return true;
        outcome(s.result, &s.error);
        return false;
    }

    std::unique_ptr<FtpTransfer> openTransfer(const QString& remote, bool binary, bool reading)
    {
        if (!ready() || !checkName(remote))
            return nullptr;
        auto state = std::make_unique<FtpTransfer::State>();
        state->owner = this;
        state->reading = reading;
        prepare(FtpUrlPath(FtpResolvePath(cwd, remote)), binary);
        if (reading) {
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onTransferWrite);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
        } else {
            curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Impl::onTransferRead);
            curl_easy_setopt(easy, CURLOPT_READDATA, state.get());
        }
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            fail(FtpErrorKind::Internal, QStringLiteral("No se pudo iniciar la transferencia"));
            return nullptr;
        }
        state->added = true;
        state->open = true;
        active = state.get();
        // The file is open once the server has taken the command and the data flow has begun.
        FtpTransfer::State& s = *state;
        if (!pump(s, [&s] { return s.started; }) || (s.done && s.result != CURLE_OK)) {
            if (s.result == CURLE_OPERATION_TIMEDOUT && s.error.kind == FtpErrorKind::None)
                outcome(CURLE_OPERATION_TIMEDOUT);
            else
                outcome(s.result);
            endTransfer(s);
            return nullptr;
        }
        return std::unique_ptr<FtpTransfer>(new FtpTransfer(std::move(state)));
    }
};

// --- FtpClient ------------------------------------------------------------------------------

FtpClient::FtpClient() : d(std::make_unique<Impl>()) {}

FtpClient::~FtpClient() { disconnect(); }

bool FtpClient::connect(const QString& host, int port, const QString& user, const QString& password,
                        const FtpOptions& options)
{
    disconnect();
    const QString h = host.trimmed();
    if (h.isEmpty() || !hostIsValid(h))
        return d->fail(FtpErrorKind::InvalidArgument, QStringLiteral("Nombre de servidor no válido"));
    if (port < 0 || port > 65535)
        return d->fail(FtpErrorKind::InvalidArgument, QStringLiteral("Puerto no válido"));
    if (!credentialIsValid(user) || !credentialIsValid(password))
        return d->fail(FtpErrorKind::InvalidArgument, QStringLiteral("Usuario o contraseña no válidos"));
    if (!d->openHandles())
        return d->fail(FtpErrorKind::Internal, QStringLiteral("No se pudo iniciar la biblioteca de red"));
    d->host = h;
    d->port = port;
    d->user = user.toUtf8();
    d->password = password.toUtf8();
    d->options = options;
    d->noMlsd = false;
    d->cwd = QStringLiteral("/");
    d->prepare(QByteArray());
    curl_easy_setopt(d->easy, CURLOPT_NOBODY, 1L);
    if (!d->outcome(d->perform())) {
        d->closeHandles();
        return false;
    }
    d->connected = true;
    char* entry = nullptr;
    if (curl_easy_getinfo(d->easy, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry && *entry)
        d->cwd = FtpResolvePath(QStringLiteral("/"), decode(QByteArray(entry)));
    return true;
}

void FtpClient::disconnect() { d->closeHandles(); }

bool FtpClient::isConnected() const { return d->connected; }

QString FtpClient::currentDirectory()
{
    // libcurl drops the connection after a refused command and logs in afresh on the next one,
    // where the server starts in its entry directory again: the directory is set before asking.
    if (!d->ready() || !d->quote({d->command("CWD", d->cwd), QByteArrayLiteral("PWD")}))
        return {};
    for (auto it = d->replies.crbegin(); it != d->replies.crend(); ++it)
        if (it->first == 257) {
            const QString path = pathOf257(it->second);
            if (!path.isEmpty())
                d->cwd = path;
            break;
        }
    return d->cwd;
}

QString FtpClient::knownDirectory() const { return d->cwd; }

bool FtpClient::changeDirectory(const QString& path)
{
    if (!d->ready() || !d->checkName(path))
        return false;
    const QString target = FtpResolvePath(d->cwd, path);
    if (!d->quote({d->command("CWD", target), QByteArrayLiteral("PWD")}))
        return false;
    d->cwd = target;
    for (auto it = d->replies.crbegin(); it != d->replies.crend(); ++it)
        if (it->first == 257) {
            const QString server = pathOf257(it->second);
            if (server.startsWith(QLatin1Char('/')))
                d->cwd = server;
            break;
        }
    return true;
}

bool FtpClient::makeDirectory(const QString& path)
{
    return d->ready() && d->checkName(path) && d->quote({d->command("MKD", FtpResolvePath(d->cwd, path))});
}

bool FtpClient::removeDirectory(const QString& path)
{
    return d->ready() && d->checkName(path) && d->quote({d->command("RMD", FtpResolvePath(d->cwd, path))});
}

bool FtpClient::rename(const QString& from, const QString& to)
{
    return d->ready() && d->checkName(from) && d->checkName(to)
           && d->quote({d->command("RNFR", FtpResolvePath(d->cwd, from)), d->command("RNTO", FtpResolvePath(d->cwd, to))});
}

bool FtpClient::removeFile(const QString& path)
{
    return d->ready() && d->checkName(path) && d->quote({d->command("DELE", FtpResolvePath(d->cwd, path))});
}

std::optional<QList<FtpEntry>> FtpClient::list(const QString& directory)
{
    if (!d->ready())
        return std::nullopt;
    if (!directory.isEmpty() && !d->checkName(directory))
        return std::nullopt;
    const QString target = directory.isEmpty() ? d->cwd : FtpResolvePath(d->cwd, directory);
    for (;;) {
        const bool mlsd = !d->noMlsd;
        QByteArray body;
        d->prepare(FtpUrlPath(target, true), false);
        curl_easy_setopt(d->easy, CURLOPT_TRANSFERTEXT, 1L);
        if (mlsd)
            curl_easy_setopt(d->easy, CURLOPT_CUSTOMREQUEST, "MLSD");
        curl_easy_setopt(d->easy, CURLOPT_WRITEFUNCTION,
                         +[](char* data, size_t size, size_t count, void* user) -> size_t {
                             static_cast<QByteArray*>(user)->append(data, static_cast<qsizetype>(size * count));
                             return size * count;
                         });
        curl_easy_setopt(d->easy, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(d->easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(d->easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(d->options.responseTimeoutMs / 1000)));
        const CURLcode code = d->perform();
        if (code != CURLE_OK && mlsd && (d->lastReplyCode == 500 || d->lastReplyCode == 502)) {
            // The server does not know MLSD: its LIST then, from now on.
            d->noMlsd = true;
            continue;
        }
        if (!d->outcome(code))
            return std::nullopt;
        return FtpParseListing(body, mlsd, QDate::currentDate(), &d->refused);
    }
}

std::optional<QList<FtpEntry>> FtpClient::find(const QString& pattern)
{
    QString folder;
    QString name = pattern;
    const qsizetype slash = pattern.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        folder = slash == 0 ? QStringLiteral("/") : pattern.left(slash);
        name = pattern.mid(slash + 1);
    }
    auto entries = list(folder);
    if (!entries)
        return std::nullopt;
    QList<FtpEntry> matching;
    for (const FtpEntry& e : *entries)
        if (FtpWildcardMatch(name, e.name))
            matching.append(e);
    return matching;
}

int FtpClient::refusedNames() const { return d->refused; }

bool FtpClient::getFile(const QString& remote, const QString& localPath, bool binary)
{
    if (!d->ready() || !d->checkName(remote))
        return false;
    if (localPath.isEmpty())
        return d->fail(FtpErrorKind::InvalidArgument, QStringLiteral("Falta el archivo local"));
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly))
        return d->fail(FtpErrorKind::LocalFile, file.errorString());
    struct Sink {
        QSaveFile* file;
        Impl* impl;
    } sink{&file, d.get()};
    d->prepare(FtpUrlPath(FtpResolvePath(d->cwd, remote)), binary);
    curl_easy_setopt(d->easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
        auto* s = static_cast<Sink*>(user);
        const qint64 n = static_cast<qint64>(size * count);
        if (s->file->write(data, n) != n) {
            s->impl->localFailure = s->file->errorString();
            return 0;
        }
        return size * count;
    });
    curl_easy_setopt(d->easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(d->easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(d->easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(d->options.responseTimeoutMs / 1000)));
    if (!d->outcome(d->perform())) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return d->fail(FtpErrorKind::LocalFile, file.errorString());
    return true;
}

bool FtpClient::putFile(const QString& localPath, const QString& remote, bool binary)
{
    if (!d->ready() || !d->checkName(remote))
        return false;
    QFile file(localPath);
    if (localPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return d->fail(FtpErrorKind::LocalFile, localPath.isEmpty() ? QStringLiteral("Falta el archivo local") : file.errorString());
    struct Source {
        QFile* file;
        Impl* impl;
    } source{&file, d.get()};
    d->prepare(FtpUrlPath(FtpResolvePath(d->cwd, remote)), binary);
    curl_easy_setopt(d->easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(d->easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.size()));
    curl_easy_setopt(d->easy, CURLOPT_READFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
        auto* s = static_cast<Source*>(user);
        const qint64 n = s->file->read(data, static_cast<qint64>(size * count));
        if (n < 0) {
            s->impl->localFailure = s->file->errorString();
            return CURL_READFUNC_ABORT;
        }
        return static_cast<size_t>(n);
    });
    curl_easy_setopt(d->easy, CURLOPT_READDATA, &source);
    curl_easy_setopt(d->easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(d->easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(d->options.responseTimeoutMs / 1000)));
    return d->outcome(d->perform());
}

std::unique_ptr<FtpTransfer> FtpClient::openForReading(const QString& remote, bool binary)
{
    return d->openTransfer(remote, binary, true);
}

std::unique_ptr<FtpTransfer> FtpClient::openForWriting(const QString& remote, bool binary)
{
    return d->openTransfer(remote, binary, false);
}

const FtpError& FtpClient::lastError() const { return d->error; }

QString FtpClient::lastReply() const { return d->lastReply; }

QString FtpClient::resolve(const QString& name) const { return FtpResolvePath(d->cwd, name); }

// --- FtpTransfer ----------------------------------------------------------------------------

FtpTransfer::FtpTransfer(std::unique_ptr<State> state) : s(std::move(state)) {}

FtpTransfer::~FtpTransfer() { abort(); }

void FtpTransfer::abort()
{
    if (!isOpen())
        return;
    s->owner->endTransfer(*s);
    if (!s->done) {
        s->done = true;
        s->result = CURLE_ABORTED_BY_CALLBACK;
    }
}

bool FtpTransfer::forReading() const { return s->reading; }

bool FtpTransfer::isOpen() const { return s->open && s->owner; }

const FtpError& FtpTransfer::error() const { return s->error; }

qint64 FtpTransfer::read(char* data, qint64 max)
{
    if (!isOpen() || !s->reading) {
        s->error = FtpError{FtpErrorKind::NotConnected, 0, {}, QStringLiteral("El archivo no está abierto para leer")};
        return -1;
    }
    FtpClient::Impl& impl = *s->owner;
    while (s->buffer.size() < max && !s->done) {
        impl.resume(*s);
        if (!impl.pump(*s, [this, max] { return s->buffer.size() >= max || s->paused; }))
            break;
    }
    if (s->done && s->result != CURLE_OK) {
        impl.transferOutcome(*s);
        return -1;
    }
    const qint64 n = std::min<qint64>(max, s->buffer.size());
    if (n > 0) {
        std::memcpy(data, s->buffer.constData(), static_cast<size_t>(n));
        s->buffer.remove(0, static_cast<qsizetype>(n));
    }
    return n;
}

bool FtpTransfer::write(const char* data, qint64 size)
{
    if (!isOpen() || s->reading) {
        s->error = FtpError{FtpErrorKind::NotConnected, 0, {}, QStringLiteral("El archivo no está abierto para escribir")};
        return false;
    }
    if (size <= 0)
        return true;
    FtpClient::Impl& impl = *s->owner;
    s->buffer.append(data, static_cast<qsizetype>(size));
    while (!s->buffer.isEmpty() && !s->done) {
        impl.resume(*s);
        if (!impl.pump(*s, [this] { return s->buffer.isEmpty() || s->paused; }))
            break;
    }
    if (s->done && s->result != CURLE_OK)
        return impl.transferOutcome(*s);
    if (!s->buffer.isEmpty()) {
        // The server took the end of the file before all of it was sent.
        s->result = CURLE_SEND_ERROR;
        return impl.transferOutcome(*s);
    }
    return true;
}

bool FtpTransfer::close()
{
    if (!isOpen())
        return s->result == CURLE_OK;
    FtpClient::Impl& impl = *s->owner;
    if (s->reading) {
        // What is still on its way is not wanted; a short wait lets the server confirm the end.
        QElapsedTimer wait;
        wait.start();
        while (!s->done && wait.elapsed() < 2000) {
            s->buffer.clear();
            impl.resume(*s);
            impl.pump(*s, [this, &wait] { return s->paused || wait.elapsed() >= 2000; });
        }
        const bool ok = !s->done || s->result == CURLE_OK;
        if (!ok)
            impl.transferOutcome(*s);
        impl.endTransfer(*s);
        return ok;
    }
    s->finishing = true;
    while (!s->done) {
        impl.resume(*s);
        if (!impl.pump(*s, [] { return false; }))
            break;
    }
    const bool ok = impl.transferOutcome(*s);
    impl.endTransfer(*s);
    return ok;
}

} // namespace net
