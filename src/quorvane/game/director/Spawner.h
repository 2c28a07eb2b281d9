#pragma once

#include "quorvane/game/ShuffleBag.h"
#include "quorvane/game/frames/CourtStatus.h"

#include <array>

namespace quorvane {

class BaseScript;
class Pacing;

/// Decides what is thrown when the spawn timer runs out.
class Spawner {
public:
    /// Which of five spawns in the sphere mission are spheres; the others are night shots.
    static constexpr std::array SHUFFLE_SOLLUM{0, 0, 0, 1, 1};

    Spawner(BaseScript& script, const Pacing& pacing) : _script(script), _pacing(pacing) {}

    /// The boss has the first wave of a scene.
    void startScene() { _isZenthraTargetingPlayer = true; }
    void spawn(CourtStatus status);

private:
    /// Whether the boss has come. The first spawn after that starts the countdown.
    bool engageBoss();
    void spawnBossWave();
    void spawnNightShots();

    BaseScript& _script;
    const Pacing& _pacing;
    ShuffleBag<int> _currentSollumShuffle;
    bool _isZenthraTargetingPlayer = true;
};

} // namespace quorvane
