#pragma once

#include "platform/core/Geometry.h"

#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

class BaseCollectObject;
class BaseScript;
class GameDriver;

/// Plays the game well, by touches alone. It looks at the objects to see where they are going, and changes nothing.
class SkilledPlayer {
public:
    /// With this seed, a first ranked game is played past all four bosses.
    static constexpr unsigned WINNING_SEED = 1;

    explicit SkilledPlayer(GameDriver& game) : _game(game) {}

    /// Looks once, and makes one gesture if one is called for. Call it in every frame.
    void play();
    /// False when the game has ended, or the time has run out, before `isDone`.
    [[nodiscard]] bool playUntil(const std::function<bool()>& isDone, double limitSeconds = 900);

    /// Taps this point of the court.
    void tapCourt(double x, double y);
    /// In the first two forms: pulls the slingshot by these shares of a full drag. A negative `lift` keeps the
    /// keeper on the ground.
    void sling(double sideways, double lift);

private:
    /// An object as it will cross the keeper's line.
    struct Arrival {
        double seconds;
        double x;
        bool isHigh;
        bool isHostile;
    };

    BaseScript& script() const;
    double now() const;
    static std::optional<Arrival> predict(const BaseCollectObject& object);
    double favouriteSpot(const Arrival* prize) const;
    double safestSpot(double favourite, const std::vector<Arrival>& arrivals) const;
    void keepGoal();
    void moveTo(double x, double seconds, bool leaps);
    void duel();

    GameDriver& _game;
    double _lastGesture = -1;
    bool _tapsLeft = false;
};

} // namespace quorvane
