#pragma once

// A pseudo-terminal standing in for a serial printer in tests: the program opens its slave
// device as it would open the printer's port, and the test reads back from the master side
// every byte that reached the "printer".

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace testservers {

class PseudoTerminal {
public:
    PseudoTerminal()
    {
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
            master_ = slave_ = -1;
            return;
        }
        path_ = QString::fromLocal8Bit(name);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal()
    {
        if (master_ >= 0)
            ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ok() const { return master_ >= 0; }
    // The device the program opens, "/dev/pts/N".
    const QString& path() const { return path_; }
    // The terminal's settings as the program left them (read on the test's own slave handle).
    termios settings() const
    {
        termios t {};
        ::tcgetattr(slave_, &t);
        return t;
    }

    // Everything written so far: reads until nothing more comes for `quietMs`, or at most
    // `totalMs` in all.
    QByteArray readAll(int quietMs = 200, int totalMs = 5000)
    {
        QByteArray out;
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < totalMs) {
            pollfd p {master_, POLLIN, 0};
            const int r = ::poll(&p, 1, quietMs);
            if (r <= 0)
                break;
            char buf[4096];
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n <= 0)
                break;
            out.append(buf, int(n));
        }
        return out;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

} // namespace testservers
