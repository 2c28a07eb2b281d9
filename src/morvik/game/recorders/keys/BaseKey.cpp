/*
 * Fills a history entry from the one before it: held bits carry over, new presses are added, then
 * releases are removed.
 */
#include "morvik/game/recorders/keys/BaseKey.h"

#include "morvik/game/timers/ITimer.h"

namespace morvik {

void BaseKey::reset(const ITimer& timer, std::uint32_t keyDown, std::uint32_t keyUp, const IBaseKey* lastKey) {
    const double now = timer.now();
    _deltaTime = lastKey ? now - lastKey->actualTime() : 0;
    _actualTime = now;
    _press = ((lastKey ? lastKey->press() : 0) | keyDown) & ~keyUp;
    _release = keyUp;
}

} // namespace morvik
