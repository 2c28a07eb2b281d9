#pragma once

#include "morvik/game/recorders/keys/IKeyCombination.h"

#include <cstdint>
#include <vector>

namespace morvik {

/// Keys pressed in order, each within `pressDuration` seconds of the one before, and no other key between them.
class PressCombination : public IKeyCombination {
public:
    PressCombination(unsigned keycode, std::uint32_t keyBit, std::vector<std::uint32_t> pressCombination,
                     double pressDuration = 0.25);

    unsigned keycode() const override { return _keycode; }
    std::uint32_t keyBit() const override { return _keyBit; }
    bool matchCombo(std::span<const BaseKey> keySequence) const override;

private:
    unsigned _keycode;
    std::uint32_t _keyBit;
    std::vector<std::uint32_t> _pressCombination;
    double _pressDuration;
};

} // namespace morvik
