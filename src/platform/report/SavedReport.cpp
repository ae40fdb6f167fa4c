#include "platform/report/SavedReport.h"

#include "platform/sys/Folders.h"
#include "platform/vb/VbError.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace report {

namespace {
const QByteArray kHead = QByteArrayLiteral("RPTQSAV1");
const QByteArray kTail = QByteArrayLiteral("RPTQEND1");
constexpr long kBadFile = 20504;
constexpr long kWriteError = 20530;

[[noreturn]] void writeError(const QString& path, const QString& why)
{
    throw vb::VbError(kWriteError, QStringLiteral("No se pudo escribir el archivo %1: %2").arg(path, why),
                      QStringLiteral("Reporte"));
}
} // namespace

SavedReportWriter::SavedReportWriter(const QString& folder)
{
    const QString dir = folder.isEmpty() ? sys::privateTempFolder() : folder;
    QTemporaryFile t(dir + QStringLiteral("/spool-XXXXXX.rptq"));
    t.setAutoRemove(false);
    if (!t.open())
        writeError(dir, t.errorString());
    path_ = t.fileName();
    // The lock tells a later start of the program that this spool is in use; the kernel drops
    // it when this process ends, however it ends.
    ownerLock_ = ::fcntl(t.handle(), F_DUPFD_CLOEXEC, 0);
    if (ownerLock_ >= 0)
        ::flock(ownerLock_, LOCK_SH);
    t.close();
    file_.setFileName(path_);
    if (!file_.open(QIODevice::ReadWrite | QIODevice::Truncate))
        writeError(path_, file_.errorString());
    file_.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (file_.write(kHead) != kHead.size())
        writeError(path_, file_.errorString());
}

SavedReportWriter::~SavedReportWriter()
{
    file_.close();
    if (!keep_ && !path_.isEmpty())
        QFile::remove(path_);
    if (ownerLock_ >= 0)
        ::close(ownerLock_);
}

int RemoveStaleSpools(const QString& folder, int graceSeconds)
{
    const QString dir = folder.isEmpty() ? sys::privateTempFolder() : folder;
    const QStringList names = QDir(dir).entryList({QStringLiteral("spool-*.rptq")}, QDir::Files | QDir::Hidden);
    const time_t now = ::time(nullptr);
    int removed = 0;
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(dir + QLatin1Char('/') + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        const bool ours = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
        const bool old = ours && now - st.st_mtime >= graceSeconds;
        // Taken only when nobody holds it; held while it is unlinked, so its writer cannot be
        // starting on it meanwhile.
        if (old && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

void SavedReportWriter::addPage(const Page& page)
{
    QByteArray data;
    {
        QDataStream s(&data, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_4);
        s << page;
    }
    const QByteArray& packed = data;
    offsets_.push_back(file_.pos());
    QByteArray block;
    {
        QDataStream s(&block, QIODevice::WriteOnly);
        s << quint32(packed.size());
    }
    if (file_.write(block) != block.size() || file_.write(packed) != packed.size())
        writeError(path_, file_.errorString());
}

void SavedReportWriter::close(const DocumentInfo& info)
{
    if (closed_)
        return;
    const qint64 indexAt = file_.pos();
    QByteArray tail;
    {
        QDataStream s(&tail, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_4);
        s << quint32(offsets_.size());
        for (qint64 o : offsets_)
            s << o;
        s << info;
        s << indexAt;
    }
    tail += kTail;
    if (file_.write(tail) != tail.size() || !file_.flush())
        writeError(path_, file_.errorString());
    file_.close();
    closed_ = true;
}

void SavedReportWriter::commitTo(const QString& destination)
{
    if (!closed_)
        writeError(destination, QStringLiteral("el reporte no está terminado"));
    const QFileInfo fi(destination);
    if (!fi.absoluteDir().exists())
        writeError(destination, QStringLiteral("la carpeta no existe"));
    // Copy beside the destination first, then rename over it: a failure leaves no partial file.
    QTemporaryFile t(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX"));
    t.setAutoRemove(true);
    if (!t.open())
        writeError(destination, t.errorString());
    QFile src(path_);
    if (!src.open(QIODevice::ReadOnly))
        writeError(destination, src.errorString());
    char buf[1 << 16];
    for (;;) {
        const qint64 n = src.read(buf, sizeof buf);
        if (n < 0)
            writeError(destination, src.errorString());
        if (n == 0)
            break;
        if (t.write(buf, n) != n)
            writeError(destination, t.errorString());
    }
    if (!t.flush())
        writeError(destination, t.errorString());
    t.close();
    if (std::rename(QFile::encodeName(t.fileName()).constData(), QFile::encodeName(fi.absoluteFilePath()).constData()) != 0)
        writeError(destination, QString::fromLocal8Bit(strerror(errno)));
    t.setAutoRemove(false);
}

bool SavedReportReader::isSavedReport(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (f.read(kHead.size()) != kHead)
        return false;
    if (f.size() < kHead.size() + kTail.size() + 8)
        return false;
    f.seek(f.size() - kTail.size());
    return f.read(kTail.size()) == kTail;
}

SavedReportReader::SavedReportReader(const QString& path) : path_(path), file_(path)
{
    const auto bad = [&](const QString& why) {
        return vb::VbError(kBadFile, QStringLiteral("El archivo %1 no es un reporte guardado: %2").arg(path, why),
                           QStringLiteral("Reporte"));
    };
    if (!file_.open(QIODevice::ReadOnly))
        throw vb::VbError(53, QStringLiteral("No se encontró el Reporte: %1").arg(path), QStringLiteral("Reporte"));
    if (file_.read(kHead.size()) != kHead)
        throw bad(QStringLiteral("falta la marca de comienzo"));
    const qint64 size = file_.size();
    if (size < kHead.size() + kTail.size() + 8)
        throw bad(QStringLiteral("está incompleto"));
    file_.seek(size - kTail.size());
    if (file_.read(kTail.size()) != kTail)
        throw bad(QStringLiteral("está incompleto"));
    file_.seek(size - kTail.size() - 8);
    qint64 indexAt = 0;
    {
        QDataStream s(&file_);
        s.setVersion(QDataStream::Qt_6_4);
        s >> indexAt;
    }
    if (indexAt < kHead.size() || indexAt >= size)
        throw bad(QStringLiteral("el índice está dañado"));
    file_.seek(indexAt);
    QDataStream s(&file_);
    s.setVersion(QDataStream::Qt_6_4);
    quint32 n = 0;
    s >> n;
    if (n > 10'000'000)
        throw bad(QStringLiteral("el índice está dañado"));
    offsets_.resize(n);
    for (qint64& o : offsets_)
        s >> o;
    s >> info_;
    if (s.status() != QDataStream::Ok)
        throw bad(QStringLiteral("el índice está dañado"));
}

Page SavedReportReader::page(int index, bool values)
{
    Page p;
    if (index < 0 || index >= int(offsets_.size()))
        return p;
    file_.seek(offsets_[size_t(index)]);
    QDataStream s(&file_);
    quint32 len = 0;
    s >> len;
    const QByteArray packed = file_.read(len);
    const QByteArray& data = packed;
    QDataStream d(data);
    d.setVersion(QDataStream::Qt_6_4);
    readPage(d, p, values);
    if (d.status() != QDataStream::Ok)
        throw vb::VbError(kBadFile, QStringLiteral("La página %1 del reporte %2 está dañada").arg(index + 1).arg(path_),
                          QStringLiteral("Reporte"));
    return p;
}

} // namespace report
