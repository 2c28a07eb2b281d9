#include "morvik/game/states/BaseTrigger.h"

#include <utility>

namespace morvik {

BaseTrigger::BaseTrigger(Condition isTriggeredFunc, Condition isConditionValidFunc, std::function<void()> performFunc)
    : _isTriggeredFunc(std::move(isTriggeredFunc)), _isConditionValidFunc(std::move(isConditionValidFunc)),
      _performFunc(std::move(performFunc)) {}

void BaseTrigger::perform() {
    if (const auto action = _performFunc) { // a copy, because it may destroy the trigger
        action();
    }
}

bool BaseTrigger::destroy(bool /*validateDispose*/) {
    _isTriggeredFunc = nullptr;
    _isConditionValidFunc = nullptr;
    _performFunc = nullptr;
    return true;
}

} // namespace morvik
