#include "platform/sys/Services.h"

#include "platform/vb/VbDate.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <map>
#include <memory>

#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <signal.h>
#include <unistd.h>

namespace sys {

void Services::pause(int ms, bool pumpEvents)
{
    if (!pumpEvents) {
        if (ms > 0)
            sleep(ms);
        return;
    }
    // Short naps between pumps keep windows responsive without spinning the processor.
    const qint64 end = monotonicMs() + std::max(ms, 0);
    processEvents();
    for (qint64 left = end - monotonicMs(); left > 0; left = end - monotonicMs()) {
        sleep(static_cast<int>(std::min<qint64>(left, 10)));
        processEvents();
    }
}

namespace {

std::atomic<Services*> installed{nullptr};

SystemServices& systemServices()
{
    static SystemServices real;
    return real;
}

bool validPid(qint64 pid)
{
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max();
}

// A process we did not start: alive while the kernel knows it and it is not a zombie.
bool otherProcessRunning(qint64 pid)
{
    if (!validPid(pid))
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // "pid (name) S ...": the state follows the last parenthesis, as the name may hold blanks.
    const int close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size())
        return true;
    const char state = line.at(close + 2);
    return state != 'Z' && state != 'X';
}

} // namespace

Services& services()
{
    Services* s = installed.load();
    return s ? *s : systemServices();
}

void setServices(Services* replacement)
{
    installed.store(replacement);
}

ScopedServices::ScopedServices(Services& replacement) : previous_(installed.load())
{
    setServices(&replacement);
}

ScopedServices::~ScopedServices()
{
    setServices(previous_);
}

struct SystemServices::Impl {
    QElapsedTimer monotonic;
    // Children started here, kept after they end so that their exit code can be asked for.
    std::map<qint64, std::unique_ptr<QProcess>> children;

    QProcess* child(qint64 pid)
    {
        auto it = children.find(pid);
        return it == children.end() ? nullptr : it->second.get();
    }
};

SystemServices::SystemServices() : d_(new Impl)
{
    d_->monotonic.start();
}

SystemServices::~SystemServices()
{
    // Children that are still running stay running: leaving must not end other programs.
    for (auto& [pid, p] : d_->children) {
        Q_UNUSED(pid);
        if (p->state() != QProcess::NotRunning) {
            p->setParent(nullptr);
            // Qt would kill a running child on destruction; let it go instead.
            (void)p.release();
        }
    }
    delete d_;
}

QDateTime SystemServices::now()
{
    // The run time's clock, so that a clock installed for VB's Now also rules here.
    return vb::Now();
}

qint64 SystemServices::monotonicMs()
{
    return d_->monotonic.elapsed();
}

void SystemServices::sleep(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void SystemServices::processEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

QString SystemServices::hostName()
{
    return QSysInfo::machineHostName();
}

QString SystemServices::userName()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
    struct passwd pw;
    struct passwd* result = nullptr;
    if (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result
        && result->pw_name && *result->pw_name)
        return QString::fromLocal8Bit(result->pw_name);
    for (const char* name : {"USER", "LOGNAME"}) {
        const QString v = qEnvironmentVariable(name);
        if (!v.isEmpty())
            return v;
    }
    return QString::number(::geteuid());
}

qint64 SystemServices::startProcess(const QString& program, const QStringList& arguments,
                                    const QString& workingFolder, bool detached)
{
    if (program.isEmpty())
        return -1;
    if (detached) {
        QProcess p;
        p.setProgram(program);
        p.setArguments(arguments);
        if (!workingFolder.isEmpty())
            p.setWorkingDirectory(workingFolder);
        p.setStandardInputFile(QProcess::nullDevice());
        qint64 pid = -1;
        return p.startDetached(&pid) ? pid : -1;
    }
    auto p = std::make_unique<QProcess>();
    p->setProgram(program);
    p->setArguments(arguments);
    if (!workingFolder.isEmpty())
        p->setWorkingDirectory(workingFolder);
    // Nobody reads the child's output here: a full pipe would stop it.
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->setStandardInputFile(QProcess::nullDevice());
    p->start();
    if (!p->waitForStarted(30000))
        return -1;
    const qint64 pid = p->processId();
    if (pid <= 0)
        return -1;
    d_->children[pid] = std::move(p);
    return pid;
}

bool SystemServices::waitForExit(qint64 pid, int timeoutMs)
{
    if (QProcess* p = d_->child(pid)) {
        if (p->state() == QProcess::NotRunning)
            return true;
        p->waitForFinished(timeoutMs < 0 ? -1 : timeoutMs);
        return p->state() == QProcess::NotRunning;
    }
    QElapsedTimer t;
    t.start();
    while (otherProcessRunning(pid)) {
        if (timeoutMs >= 0 && t.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

std::optional<int> SystemServices::exitCode(qint64 pid)
{
    QProcess* p = d_->child(pid);
    if (!p)
        return std::nullopt;
    if (p->state() != QProcess::NotRunning)
        p->waitForFinished(0);
    if (p->state() != QProcess::NotRunning)
        return std::nullopt;
    if (p->exitStatus() == QProcess::CrashExit)
        return -1;
    return p->exitCode();
}

bool SystemServices::isRunning(qint64 pid)
{
    if (QProcess* p = d_->child(pid)) {
        if (p->state() != QProcess::NotRunning)
            p->waitForFinished(0);
        return p->state() != QProcess::NotRunning;
    }
    return otherProcessRunning(pid);
}

bool SystemServices::kill(qint64 pid)
{
    if (!validPid(pid))
        return false;
    if (QProcess* p = d_->child(pid)) {
        if (p->state() == QProcess::NotRunning)
            return false;
        p->kill();
        p->waitForFinished(5000);
        return true;
    }
    return ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
}

bool SystemServices::openUrl(const QUrl& url)
{
    if (!url.isValid() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QDesktopServices::openUrl(url);
}

bool SystemServices::canCreateFilesIn(const QString& folder)
{
    return probeFolder(folder);
}

bool SystemServices::probeFolder(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QByteArray templ = QFile::encodeName(folder + QStringLiteral("/.reportes-prueba-XXXXXX"));
    const int fd = ::mkostemp(templ.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(templ.constData());
    return true;
}

} // namespace sys
