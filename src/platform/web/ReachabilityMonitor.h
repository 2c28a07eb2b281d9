#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class WebLoader;

/// Watches whether an address answers, by asking it now and then while it runs.
class ReachabilityMonitor : public EventDispatcher {
public:
    /// The first finding after a start, and then every change.
    static constexpr std::string_view STATUS = "status";
    /// Seconds from one answer to the next question.
    static constexpr double POLL_INTERVAL = 10;

    explicit ReachabilityMonitor(std::string address) : _address(std::move(address)) {}

    void start();
    void stop();
    bool isRunning() const { return _loader != nullptr; }
    bool isAvailable() const { return _isAvailable.value_or(false); }

private:
    void probe();
    void report(bool isAvailable);

    std::string _address;
    std::shared_ptr<WebLoader> _loader; // one for each start
    std::optional<bool> _isAvailable;
};

} // namespace platform
