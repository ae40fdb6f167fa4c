#include "platform/sys/FakeServices.h"

#include <QDir>

namespace sys {

FakeServices::FakeServices()
    : clock(QDate(2024, 3, 5), QTime(9, 7, 2)),
      vbClock_(std::make_unique<vb::ClockScope>([this] { return clock; }))
{
}

FakeServices::~FakeServices() = default;

void FakeServices::advance(qint64 ms)
{
    if (ms <= 0)
        return;
    clock = clock.addMSecs(ms);
    monotonic += ms;
}

void FakeServices::finish(qint64 pid, int code)
{
    if (Process* p = find(pid); p && p->running) {
        p->running = false;
        p->exitCode = code;
    }
}

FakeServices::Process* FakeServices::find(qint64 pid)
{
    for (auto& p : processes)
        if (p.pid == pid)
            return &p;
    return nullptr;
}

int FakeServices::totalSleptMs() const
{
    int total = 0;
    for (int ms : sleeps)
        total += ms;
    return total;
}

QDateTime FakeServices::now()
{
    return clock;
}

qint64 FakeServices::monotonicMs()
{
    return monotonic;
}

void FakeServices::sleep(int ms)
{
    sleeps.append(ms);
    advance(ms);
}

void FakeServices::processEvents()
{
    ++pumps;
    if (onPump)
        onPump();
}

QString FakeServices::hostName()
{
    return host;
}

QString FakeServices::userName()
{
    return user;
}

qint64 FakeServices::startProcess(const QString& program, const QStringList& arguments,
                                  const QString& workingFolder, bool detached)
{
    Process p;
    p.program = program;
    p.arguments = arguments;
    p.workingFolder = workingFolder;
    p.detached = detached;
    if (program.isEmpty() || (canStart && !canStart(p)))
        return -1;
    p.pid = nextPid_++;
    if (onStart) {
        if (std::optional<int> code = onStart(p)) {
            p.running = false;
            p.exitCode = *code;
        }
    }
    processes.push_back(p);
    return p.pid;
}

bool FakeServices::waitForExit(qint64 pid, int timeoutMs)
{
    Process* p = find(pid);
    if (!p || !p->running)
        return true;
    // A program that never ends makes the caller wait its whole time, on the fake clock.
    if (timeoutMs > 0)
        advance(timeoutMs);
    return false;
}

std::optional<int> FakeServices::exitCode(qint64 pid)
{
    Process* p = find(pid);
    if (!p || p->running || p->detached)
        return std::nullopt;
    return p->exitCode;
}

bool FakeServices::isRunning(qint64 pid)
{
    Process* p = find(pid);
    return p && p->running;
}

bool FakeServices::kill(qint64 pid)
{
    Process* p = find(pid);
    if (!p || !p->running)
        return false;
    p->running = false;
    p->killed = true;
    p->exitCode = -1;
    return true;
}

bool FakeServices::openUrl(const QUrl& url)
{
    opened.append(url);
    return openSucceeds;
}

bool FakeServices::canCreateFilesIn(const QString& folder)
{
    for (const QString& f : readOnlyFolders)
        if (QDir::cleanPath(f) == QDir::cleanPath(folder))
            return false;
    return SystemServices::probeFolder(folder);
}

} // namespace sys
