/*
 * Turns SIGINT and SIGTERM into a flag that is polled through `hasQuitSignal` and, once set, stays
 * set.
 */
#include "desktop/system/QuitSignals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace desktop {
namespace {

std::atomic<bool> isSignalled = false;

} // namespace

void catchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { isSignalled = true; };
    // Without it, a blocking read or write that a signal interrupts could fail with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

void releaseQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, SIG_DFL);
    }
}

bool hasQuitSignal() {
    return isSignalled;
}

} // namespace desktop
