#pragma once

#include "morvik/game/properties/NumericProperty.h"

namespace morvik {

class ITimer;

/// Sweeps from one value to another in `duration` seconds of game time, again and again.
class FluctuationProperty : public NumericProperty {
public:
    /// With `backward` a loop is a round trip; without, each sweep jumps back to the start.
    FluctuationProperty(ITimer& timer, double duration, double fromValue, double toValue,
                        double maxLoop = platform::NOT_A_NUMBER, bool backward = false);

    /// False once the loops are used up.
    bool update() override;
    void reset(std::string_view type = {}) override;

private:
    void startSweep(bool isAtMinimum);

    platform::Ref<ITimer> _timer;
    double _duration;
    bool _backward;
    int _sweep = -1;
    double _lastSweep; // not-a-number for no limit
    double _step = 0;
};

} // namespace morvik
