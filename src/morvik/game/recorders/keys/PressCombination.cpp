/*
 * Matches a key sequence by walking the history backwards from the newest press to the first.
 */
#include "morvik/game/recorders/keys/PressCombination.h"

#include <cstddef>
#include <utility>

namespace morvik {

namespace {

constexpr std::size_t SHORTEST_HISTORY = 4;

} // namespace

PressCombination::PressCombination(unsigned keycode, std::uint32_t keyBit, std::vector<std::uint32_t> pressCombination,
                                   double pressDuration)
    : _keycode(keycode), _keyBit(keyBit), _pressCombination(std::move(pressCombination)),
      _pressDuration(pressDuration) {}

bool PressCombination::matchCombo(std::span<const BaseKey> keySequence) const {
    if (keySequence.size() < SHORTEST_HISTORY || _pressCombination.empty()) {
        return false;
    }
    auto expected = _pressCombination.rbegin();
    double gap = 0;
    // Back through the history, but not past the last time that this combination fired.
    for (std::size_t i = keySequence.size() - 1; i > 0 && (keySequence[i].release() & _keyBit) == 0; --i) {
        const BaseKey& entry = keySequence[i];
        // Bits held now but not one entry earlier. An entry that only releases gives 0 and just
        // adds its time to the gap.
        const std::uint32_t newlyPressed = entry.press() & ~keySequence[i - 1].press();
        if (newlyPressed == 0) {
            gap += entry.deltaTime();
            continue;
        }
        if (newlyPressed != *expected || gap > _pressDuration) {
            return false;
        }
        if (++expected == _pressCombination.rend()) {
            return true;
        }
        // The gap starts again with the time before this press. If a release came 0.1 seconds
        // after one press and the next press 0.1 later, the sum is 0.2.
        gap = entry.deltaTime();
    }
    return false;
}

} // namespace morvik
