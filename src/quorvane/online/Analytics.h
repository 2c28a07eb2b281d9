#pragma once

#include <string>

namespace quorvane {

/// The application's own analytics events; a game sends its events itself.
struct Analytics {
    /// Creates the sender and queues the event that the application was started.
    static void start();
    /// Posts what has been queued, and from then on whatever is sent.
    static void activate();
    /// Sends the error and logs it. Never throws, since nothing would be left to catch that.
    static void reportUncaughtError(const std::string& message);
};

} // namespace quorvane
