#pragma once

#include "platform/core/Number.h"

namespace quorvane {

/// When the next thing happens, and how fast things fly. Times are seconds of game time.
class Pacing {
public:
    /// A timer that is stopped: not even a launch starts it again.
    static constexpr double STOPPED = platform::NOT_A_NUMBER;
    /// A timer that runs, but never runs out.
    static constexpr double NEVER = platform::MAX_NUMBER;

    double secNextBall = 2;
    double secNextScene = STOPPED;

    /// Counts the day scenes and the purple ones.
    int numDay = 0;
    double secInDay = 45;

    double ballDuration = 1.3;
    double minBallDuration = 0.9;
    double decayBallDuration = 0.35;
    /// Spheres get no faster.
    double sollumDuration = ballDuration;

    /// Nothing more is thrown in this scene, which ends after `seconds`.
    void windDown(double seconds) {
        secNextBall = STOPPED;
        secNextScene = _isOver ? NEVER : seconds;
    }

    /// No scene follows, even when a shot still in the air goes on to beat the boss.
    void endGame() {
        _isOver = true;
        windDown(NEVER);
    }

    bool isOver() const { return _isOver; }

private:
    bool _isOver = false;
};

} // namespace quorvane
