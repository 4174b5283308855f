#pragma once

#include <csignal>

#include <sys/resource.h>

namespace VeskGame {

/// While this lives, no file of the process can be written beyond the given size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) : earlierHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &earlierLimit);
        const rlimit limit{bytes, earlierLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &earlierLimit);
        std::signal(SIGXFSZ, earlierHandler);
    }

private:
    void (*earlierHandler)(int);
    rlimit earlierLimit{};
};

}  // namespace VeskGame
