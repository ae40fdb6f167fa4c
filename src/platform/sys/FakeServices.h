#pragma once

#include "platform/sys/Services.h"
#include "platform/vb/VbDate.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sys {

// A stand-in for the machine in tests: a clock that moves only when told or when code sleeps,
// recorded sleeps, pumps and desktop opens, and programs that are only written down.
// Install it with ScopedServices. While it lives it is also the clock of the VB run time, so
// that vb::Now, Date, Time and Timer move with its sleeps.
class FakeServices : public Services {
public:
    struct Process {
        qint64 pid = 0;
        QString program;
        QStringList arguments;
        QString workingFolder;
        bool detached = false;
        bool running = true;
        bool killed = false;
        int exitCode = 0;
    };

    FakeServices();
    ~FakeServices() override;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    // The clock: starts at 2024-03-05 09:07:02 and moves with sleep() and advance().
    QDateTime clock;
    qint64 monotonic = 0;
    void advance(qint64 ms);

    QString host = QStringLiteral("estacion1");
    QString user = QStringLiteral("operador");

    // What happened, in order.
    QList<int> sleeps;
    int pumps = 0;
    QList<QUrl> opened;
    std::vector<Process> processes;

    // Hooks: run on every pump (a test can make something happen while code waits); decides
    // whether a start succeeds and how the program ends (nullopt keeps it running).
    std::function<void()> onPump;
    std::function<bool(const Process&)> canStart;
    std::function<std::optional<int>(const Process&)> onStart;
    // Answer of openUrl.
    bool openSucceeds = true;
    // Folders that take no new file; any other folder answers as the real machine does.
    QStringList readOnlyFolders;

    // Ends a running program with the given code.
    void finish(qint64 pid, int code);
    Process* find(qint64 pid);
    int totalSleptMs() const;

    QDateTime now() override;
    qint64 monotonicMs() override;
    void sleep(int ms) override;
    void processEvents() override;
    QString hostName() override;
    QString userName() override;
    qint64 startProcess(const QString& program, const QStringList& arguments,
                        const QString& workingFolder = {}, bool detached = false) override;
    bool waitForExit(qint64 pid, int timeoutMs) override;
    std::optional<int> exitCode(qint64 pid) override;
    bool isRunning(qint64 pid) override;
    bool kill(qint64 pid) override;
    bool openUrl(const QUrl& url) override;
    bool canCreateFilesIn(const QString& folder) override;

private:
    qint64 nextPid_ = 4001;
    std::unique_ptr<vb::ClockScope> vbClock_;
};

} // namespace sys
