#pragma once

#include <sys/resource.h>

#include <csignal>

namespace platform {

/// While it lasts, the system lets this process write to no file. What it prints must go through a pipe.
class FullDisk {
public:
    FullDisk() : _formerHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_formerLimit);
        const rlimit none{0, _formerLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_formerLimit);
        std::signal(SIGXFSZ, _formerHandler);
    }

private:
    void (*_formerHandler)(int);
    rlimit _formerLimit{};
};

} // namespace platform
