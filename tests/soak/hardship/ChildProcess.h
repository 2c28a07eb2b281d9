#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <optional>

namespace quorvane {

/// Runs a function in a copy of this process, which does not outlive the object.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& work);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { kill(); }

    bool isRunning() { return !collect(false); }
    /// Whether the function returned.
    bool wait();
    /// Whether it was this that ended the process.
    bool kill();

private:
    bool collect(bool waits);

    pid_t _id;
    std::optional<int> _status;
};

/// A number that child processes share with their parent.
class SharedCounter {
public:
    SharedCounter();
    SharedCounter(const SharedCounter&) = delete;
    SharedCounter& operator=(const SharedCounter&) = delete;
    ~SharedCounter();

    std::atomic<int>& operator*() const { return *_value; }
    std::atomic<int>* operator->() const { return _value; }

private:
    std::atomic<int>* _value;
};

} // namespace quorvane
