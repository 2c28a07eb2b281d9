/*
 * Counts down in an alert's message by a chain of delayed calls, each of which schedules the next.
 * The alert and its pending tick are file-level state, so show first calls close, which removes
 * the old tick before it could write into the new alert.
 */
#include "morvik/display/components/notification/ProcessingAlert.h"

#include "platform/core/Log.h"
#include "platform/display/animation/AnimationClock.h"
#include "platform/display/animation/DelayedCall.h"
#include "platform/kit/popup/Alert.h"

#include <utility>

namespace morvik {
namespace {

platform::Global<platform::Ref<platform::Alert>> heldAlert;
platform::Global<platform::Ref<platform::DelayedCall>> pendingTick;

void showCount(const std::string& message, unsigned count) {
    if (!*heldAlert) { // the player has dismissed it
        return;
    }
    (*heldAlert)->setMessage(message + "(" + std::to_string(count) + ")");
    // The message is copied without its count. A countdown of 2 shows (2), (1) and (0) a second
    // apart and closes a second later.
    const auto tick = [message, count] {
        if (count == 0) {
            ProcessingAlert::close();
        } else {
            showCount(message, count - 1);
        }
    };
    pendingTick = platform::mainClock().delayCall(tick, 1);
}

} // namespace

void ProcessingAlert::show(const std::shared_ptr<platform::Alert>& alert, unsigned countdown) {
    close();
    heldAlert = alert;
    if (alert && countdown > 0) {
        showCount(std::string(alert->message()), countdown);
    }
}

void ProcessingAlert::close() {
    // Each holder is emptied before its object is removed, so a nested close finds nothing left to
    // do.
    if (const auto tick = std::exchange(*pendingTick, nullptr)) {
        platform::mainClock().remove(tick.get());
    }
    if (const auto alert = std::exchange(*heldAlert, nullptr)) {
        try {
            alert->removeFromParent(true);
        } catch (const platform::Error& error) {
            platform::logLine("[WARNING] The processing alert was not removed:", error.what());
        }
    }
}

} // namespace morvik
