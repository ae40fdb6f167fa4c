#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace sys {

// Everything the program asks of the machine that a test must be able to replace: the clock,
// sleeping and message pumping, who and where we are, other programs, and the desktop's
// file and link opener. Code reaches it through services(); tests install FakeServices.
class Services {
public:
    virtual ~Services() = default;

    // Clock and waiting. The real clock is the VB run time's (vb::Now, to the whole second).
    virtual QDateTime now() = 0;
    // Milliseconds on a clock that never goes back; only differences mean something.
    virtual qint64 monotonicMs() = 0;
    virtual void sleep(int ms) = 0;
    // Lets pending window messages and timers run (VB's DoEvents).
    virtual void processEvents() = 0;

    // Identity of the workstation and of the signed-on user.
    virtual QString hostName() = 0;
    virtual QString userName() = 0;

    // Other programs. Always an argument list, never a shell command line, so that no value can
    // add a command or an option. A detached program outlives us and has no exit code for us.
    // Returns the process id, or -1 when the program could not be started.
    virtual qint64 startProcess(const QString& program, const QStringList& arguments,
                                const QString& workingFolder = {}, bool detached = false) = 0;
    // True when the process has ended within the time; a negative time waits without limit.
    virtual bool waitForExit(qint64 pid, int timeoutMs) = 0;
    // The exit code of a process started here (not detached) once it has ended.
    virtual std::optional<int> exitCode(qint64 pid) = 0;
    virtual bool isRunning(qint64 pid) = 0;
    // Ends the process at once. Refuses ids that would name a process group (0 and below).
    virtual bool kill(qint64 pid) = 0;

    // Opens a file or a link with the desktop's program for it.
    virtual bool openUrl(const QUrl& url) = 0;

    // True when a new file can be created in the folder (tried, not guessed from its mode bits,
    // which do not bind every user nor tell a read-only mount).
    virtual bool canCreateFilesIn(const QString& folder) = 0;

    // Waits the given time; with pumping on, window messages keep running meanwhile, which is
    // what the retry loops of the program rely on to keep their windows alive.
    void pause(int ms, bool pumpEvents = true);
};

// The services in use: the installed ones, else the real ones of this machine.
Services& services();
// Installs a replacement (not owned); nullptr goes back to the real services.
void setServices(Services* replacement);

// Installs a replacement for the lifetime of the object and restores the previous one after.
class ScopedServices {
public:
    explicit ScopedServices(Services& replacement);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services* previous_;
};

// The real services, on Qt and POSIX.
class SystemServices : public Services {
public:
    SystemServices();
    ~SystemServices() override;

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

    // The probe itself, for stand-ins that keep the real answer.
    static bool probeFolder(const QString& folder);

private:
    struct Impl;
    Impl* d_;
};

} // namespace sys
