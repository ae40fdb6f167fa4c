#pragma once

#include <csignal>

#include <sys/resource.h>

namespace testsupport {

// Files may grow only to a few bytes while it lives, as on a disk that is full: a write past
// that fails (and SIGXFSZ is ignored, so that it fails instead of ending the process).
class DiskNearlyFull {
public:
    explicit DiskNearlyFull(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit now = before_;
        now.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &now);
    }
    ~DiskNearlyFull()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    DiskNearlyFull(const DiskNearlyFull&) = delete;
    DiskNearlyFull& operator=(const DiskNearlyFull&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

} // namespace testsupport
