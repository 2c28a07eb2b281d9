#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

#include <exception>
#include <string>

namespace platform {

/// Names who hears of uncaught errors. With nobody, they are logged.
void setUncaughtErrorSink(Callback<void(const std::string& message)> sink);

void reportUncaughtError(const std::string& message);

/// Runs one handler on behalf of the frame loop: an error ends the handler, not the game.
template <class Handler>
void runHandler(Handler&& handler) {
    const ReleaseScope scope;
    try {
        handler();
    } catch (const std::exception& error) {
        reportUncaughtError(error.what());
    }
}

} // namespace platform
