#include "platform/maker/Funciones.h"

#include "platform/sys/Folders.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <mutex>

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace maker {

namespace {

constexpr const char* kArchivoClave = "clave-estacion.key";

[[noreturn]] void fallaClave(const QString& detalle)
{
    // The text names the key file, never a password.
    throw vb::VbError(75, QStringLiteral("No se puede usar la clave de cifrado: %1").arg(detalle),
                      QStringLiteral("Funciones"));
}

void iniciarSodium()
{
    static std::once_flag once;
    static int result = -1;
    std::call_once(once, [] { result = ::sodium_init(); });
    if (result < 0)
        fallaClave(QStringLiteral("libsodium no se pudo iniciar"));
}

bool leerTodo(int fd, unsigned char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    // The file must hold the key and nothing more.
    unsigned char extra;
    return ::read(fd, &extra, 1) == 0;
}

bool escribirTodo(int fd, const unsigned char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

bool leerClave(const QByteArray& path, QByteArray& key)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        fallaClave(QFile::decodeName(path) + QStringLiteral(" no es un archivo propio"));
    }
    if ((st.st_mode & 077) != 0)
        ::fchmod(fd, 0600);
    key.resize(crypto_secretbox_KEYBYTES);
    const bool ok = leerTodo(fd, reinterpret_cast<unsigned char*>(key.data()),
                             static_cast<size_t>(key.size()));
    ::close(fd);
    if (!ok)
        fallaClave(QFile::decodeName(path) + QStringLiteral(" está dañado"));
    return true;
}

// Creates the key file with a fresh key. Written aside and linked into place, so that two
// programs starting at once end up with the same key and nobody reads half a key.
void crearClave(const QByteArray& path)
{
    QByteArray temp = path + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        fallaClave(QFile::decodeName(path) + QStringLiteral(" no se puede crear"));
    ::fchmod(fd, 0600);
    unsigned char key[crypto_secretbox_KEYBYTES];
    ::crypto_secretbox_keygen(key);
    const bool ok = escribirTodo(fd, key, sizeof key);
    ::sodium_memzero(key, sizeof key);
    ::close(fd);
    if (!ok) {
        ::unlink(temp.constData());
        fallaClave(QFile::decodeName(path) + QStringLiteral(" no se puede escribir"));
    }
    // Fails harmlessly when another program linked its key first: that one is then used.
    ::link(temp.constData(), path.constData());
    ::unlink(temp.constData());
}

QByteArray claveDelUsuario()
{
    static std::mutex lock;
    static QHash<QByteArray, QByteArray> cache;
    iniciarSodium();
    const QByteArray path =
        QFile::encodeName(sys::userConfigFolder() + QLatin1Char('/') + QLatin1String(kArchivoClave));
    std::lock_guard<std::mutex> guard(lock);
    if (auto it = cache.constFind(path); it != cache.constEnd())
        return *it;
    QByteArray key;
    if (!leerClave(path, key)) {
        crearClave(path);
        if (!leerClave(path, key))
            fallaClave(QFile::decodeName(path) + QStringLiteral(" no se puede leer"));
    }
    cache.insert(path, key);
    return key;
}

} // namespace

QString Funciones::CodificarClave(const QString& clave) const
{
    if (clave.isEmpty())
        return QString(QLatin1String(""));
    const QByteArray key = claveDelUsuario();
    QByteArray plain = clave.toUtf8();
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    ::randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    ::crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                            reinterpret_cast<const unsigned char*>(plain.constData()),
                            static_cast<unsigned long long>(plain.size()), nonce,
                            reinterpret_cast<const unsigned char*>(key.constData()));
    ::sodium_memzero(plain.data(), static_cast<size_t>(plain.size()));
    return QString::fromLatin1(box.toBase64());
}

QString Funciones::DecodificarClave(const QString& guardada) const
{
    const QString texto = guardada.trimmed();
    if (texto.isEmpty())
        return guardada;
    const auto decoded = QByteArray::fromBase64Encoding(
        texto.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const bool enFormaGuardada =
        decoded && texto.size() % 4 == 0
        && texto.toLatin1() == decoded.decoded.toBase64()   // canonical base64 only
        && decoded.decoded.size() >= crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (!enFormaGuardada)
        return guardada;

    const QByteArray key = claveDelUsuario();
    const QByteArray& box = decoded.decoded;
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    const qsizetype cipherSize = box.size() - crypto_secretbox_NONCEBYTES;
    QByteArray plain(cipherSize - crypto_secretbox_MACBYTES, '\0');
    if (::crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                     nonce + crypto_secretbox_NONCEBYTES,
                                     static_cast<unsigned long long>(cipherSize), nonce,
                                     reinterpret_cast<const unsigned char*>(key.constData()))
        != 0)
        return QString(QLatin1String(""));
    const QString clave = QString::fromUtf8(plain);
    ::sodium_memzero(plain.data(), static_cast<size_t>(plain.size()));
    return clave;
}

} // namespace maker
