/*
 * Passes a web address to an opener program and reports whether that seems to have worked. `open`
 * starts the program detached, polls it for up to 750 ms, and counts one that is still running
 * then as a success. Such a child is remembered in `_running`, so that a later call can collect
 * its exit status.
 */
#include "desktop/web/SystemBrowser.h"

#include "platform/web/WebAddress.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

namespace desktop {
namespace {

/// Starts a program in a session of its own. What it prints is dropped, since that may repeat a secret address.
std::optional<pid_t> spawnQuietly(std::string program, std::string argument) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    // File actions run in the order they were added: the three streams are replaced first, then
    // everything from 3 up is closed.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    sigset_t allSignals;
    sigfillset(&allSignals);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Ignored signals stay ignored across an exec, so the child is given the defaults back.
    posix_spawnattr_setsigdefault(&attributes, &allSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value, not errno.
    const int error = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

/// Whether the child succeeded; none while it runs.
std::optional<bool> outcomeOf(pid_t child) {
    int status = 0;
    // With WNOHANG, 0 means still running. A child that has been collected must not be asked about
    // again, since its id may be reused.
    if (waitpid(child, &status, WNOHANG) == 0) {
        return std::nullopt;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool SystemBrowser::open(const std::string& address) {
    constexpr std::chrono::milliseconds PATIENCE(750);
    constexpr std::chrono::milliseconds PAUSE(5);

    // Finished children stay zombies until they are waited for.
    std::erase_if(_running, [](pid_t child) { return outcomeOf(child).has_value(); });
    const std::optional<pid_t> child = platform::isWebAddress(address) ? spawnQuietly(_opener, address) : std::nullopt;
    if (!child) {
        return false;
    }
    for (const auto end = std::chrono::steady_clock::now() + PATIENCE; std::chrono::steady_clock::now() < end;) {
        if (const std::optional<bool> outcome = outcomeOf(*child)) {
            return *outcome;
        }
        std::this_thread::sleep_for(PAUSE);
    }
    _running.push_back(*child);
    return true;
}

} // namespace desktop
