#pragma once

#include "morvik/game/properties/CounterProperty.h"
#include "morvik/game/properties/NumericProperty.h"

#include <memory>
#include <vector>

namespace morvik {
class IScript;
}

namespace quorvane {

class Football;

/// What a game counts. The properties are cycles of the script, and refresh their texts once in a step.
struct Scoreboard {
    using Count = std::shared_ptr<morvik::NumericProperty>;

    static constexpr std::size_t GOALS_TO_LOSE = 5;

    explicit Scoreboard(morvik::IScript& script);

    bool hasTooManyFailDefence() const { return failDefence.size() >= GOALS_TO_LOSE; }

    // In the order of their updates.
    const std::shared_ptr<morvik::CounterProperty> proCountdown;
    const Count proGain;
    const Count proLorbCount;
    const Count proSollumCount;
    const Count proGrumoHpCount;
    const Count proChargeCount;
    const Count proComboCount;

    /// Not-a-number in a mode that does not count these.
    double bestComboCount = 0;
    double numBallSafed = 0;
    /// The goals that still count, lying in the net.
    std::vector<platform::Ref<Football>> failDefence;
    /// The next change of the gain is a bonus, and bounces higher.
    bool isExaggerateAnimation = false;
};

} // namespace quorvane
