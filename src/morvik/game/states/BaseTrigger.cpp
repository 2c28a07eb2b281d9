/*
 * Runs the optional action of a trigger, and lets go of its three callbacks when it is destroyed.
 */
#include "morvik/game/states/BaseTrigger.h"

#include "platform/core/Callback.h"

#include <utility>

namespace morvik {

BaseTrigger::BaseTrigger(Condition isTriggeredFunc, Condition isConditionValidFunc,
                         platform::Callback<void()> performFunc)
    : _isTriggeredFunc(std::move(isTriggeredFunc)), _isConditionValidFunc(std::move(isConditionValidFunc)),
      _performFunc(std::move(performFunc)) {}

void BaseTrigger::perform() {
    platform::callIfSet(_performFunc);
}

// Afterwards both conditions hold, since an empty one counts as met, and `perform` does nothing.
bool BaseTrigger::destroy(bool /*validateDispose*/) {
    _isTriggeredFunc = nullptr;
    _isConditionValidFunc = nullptr;
    _performFunc = nullptr;
    return true;
}

} // namespace morvik
