/*
 * Forks copies of the test process, and keeps a number in memory that both sides of a fork can
 * see. The child does its work inside the constructor and then exits there, so a finished child
 * does not go on into its parent's code. The parent learns of the end through waitpid, whose
 * answer is kept, because a process can be collected only once.
 */
#include "soak/hardship/ChildProcess.h"

#include "platform/core/Error.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace quorvane {

ChildProcess::ChildProcess(const std::function<void()>& work) : _id(fork()) {
    if (_id < 0) {
        throw platform::Error("Cannot start a process.");
    }
    if (_id > 0) {
        return;
    }
    // If the parent dies without running destructors, the kernel ends the child in its place.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        std::_Exit(EXIT_FAILURE);
    }
    // _Exit skips the destructors and exit handlers copied from the parent, which would otherwise
    // tidy up things that the parent still uses.
    std::_Exit(EXIT_SUCCESS);
}

bool ChildProcess::wait() {
    // A raw status of 0 means an ordinary exit with success, so a child that threw or was killed
    // gives false.
    return collect(true) && _status == 0;
}

bool ChildProcess::kill() {
    return isRunning() && ::kill(_id, SIGKILL) == 0 && collect(true) && WIFSIGNALED(*_status) &&
           WTERMSIG(*_status) == SIGKILL;
}

bool ChildProcess::collect(bool waits) {
    // Once a status is held, waitpid is not called again: the id is free by then and may belong to
    // another process. WNOHANG makes isRunning a mere glance.
    if (int status = 0; !_status && waitpid(_id, &status, waits ? 0 : WNOHANG) == _id) {
        _status = status;
    }
    return _status.has_value();
}

SharedCounter::SharedCounter() {
    void* memory = mmap(nullptr, sizeof *_value, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw platform::Error("Cannot share memory.");
    }
    // The mapping is made before any fork and is shared, so children count in the same memory and
    // not in a copy.
    _value = std::construct_at(static_cast<std::atomic<int>*>(memory), 0);
}

SharedCounter::~SharedCounter() {
    munmap(_value, sizeof *_value);
}

} // namespace quorvane
