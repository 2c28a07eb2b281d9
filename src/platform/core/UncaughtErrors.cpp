/*
 * Hands uncaught errors to one shared sink, and logs them instead when no sink is set or the sink
 * is already running.
 */
#include "platform/core/UncaughtErrors.h"

#include "platform/core/Callback.h"
#include "platform/core/Log.h"

#include <utility>

namespace platform {

namespace {

Callback<void(const std::string&)> uncaughtErrorSink;
bool isReporting = false;

void logUncaughtError(std::string_view message) {
    logLine("Uncaught error:", message);
}

} // namespace

void setUncaughtErrorSink(Callback<void(const std::string& message)> sink) {
    uncaughtErrorSink = std::move(sink);
}

void reportUncaughtError(const std::string& message) {
    // An error in the reporting itself must not come back here without end.
    if (!uncaughtErrorSink || isReporting) {
        logUncaughtError(message);
        return;
    }
    isReporting = true;
    try {
        uncaughtErrorSink(message);
    } catch (const std::exception& error) {
        // This logs the sink's own error, not the message it was given.
        logUncaughtError(error.what());
    }
    // Also reached after a caught error, so the next report goes to the sink again.
    isReporting = false;
}

} // namespace platform
