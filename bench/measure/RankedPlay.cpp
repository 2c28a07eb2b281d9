/*
 * Has the skilled player play a ranked game through four missions and takes draw calls, speed or
 * allocations from it. The three measurements share one loop, in which the player takes its turn
 * and then a step supplied by the caller advances the game by a frame, so a measurement can wrap
 * itself around that frame. The seed is fixed, and a game that is lost, takes too long or raises
 * an error throws instead of giving a figure.
 */
#include "measure/Figures.h"
#include "measure/Happenings.h"
#include "morvik/game/timers/ITimer.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/hierachy/Court.h"
#include "support/AllocationCounter.h"
#include "support/GameDriver.h"
#include "support/SkilledPlayer.h"
#include "support/TestRuntime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <set>

namespace quorvane {

namespace {

/// A ranked game in the hands of the skilled player.
class RankedGame {
public:
    RankedGame() { driver.startGame("Ranking"); }

    int steps() const { return driver.script()->timer().totalElapseFrames(); }
    double seconds() const { return steps() * driver.script()->timer().frameDuration(); }

    /// Plays into the day after the fourth mission. Between the player's turns, `step` takes one frame.
    template <class Step>
    void playAllMissions(Step step) {
        constexpr std::size_t MISSION_COUNT = 4;
        constexpr double LIMIT_SECONDS = 900;

        const BaseScript& script = *driver.script();
        // A mission is known by the court's status while its boss is there. As a set it counts
        // each once, however many frames the boss stays, and the loop then runs on until the
        // status is day again.
        std::set<CourtStatus> missions;
        while (missions.size() < MISSION_COUNT || script.court().currentStatus() != CourtStatus::STATUS_DAY) {
            if (script.isFailureShown() || seconds() > LIMIT_SECONDS || !driver.uncaughtErrors().empty()) {
                throw platform::Error("The player did not get through all the missions.");
            }
            if (script.bossGrumo()) {
                missions.insert(script.court().currentStatus());
            }
            _player.play();
            step();
        }
    }

    void playAllMissions() {
        playAllMissions([this] { driver.step(); });
    }

    // Declared before the player, which is built on it. The constructor's body starts the game
    // once both exist.
    GameDriver driver{{.seed = SkilledPlayer::WINNING_SEED}};

private:
    SkilledPlayer _player{driver};
};

double realtimeFactorOfOneGame() {
    RankedGame game;
    // Taken after the game has been set up and started, so that the wall time covers the play
    // alone.
    const auto start = std::chrono::steady_clock::now();
    game.playAllMissions();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    fmt::print(stderr, "Played {:.0f} s in {:.3f} s\n", game.seconds(), wall.count());
    return game.seconds() / wall.count();
}

} // namespace

double measureDrawCalls() {
    std::size_t most = 0;
    int frames = 0;
    RankedGame game;
    game.driver.runtime().drawsFrames = true;
    // A listener also sees the frames that the player's gestures take.
    platform::runtime().nativeStage().addEventListener(platform::Event::ENTER_FRAME, [&] {
        most = std::max(most, game.driver.host().renderer().drawCalls.size());
        ++frames;
    });
    game.playAllMissions();
    fmt::print(stderr, "Drew {} frames\n", frames);
    return static_cast<double>(most);
}

double measureRealtimeFactor() {
    std::array<double, 5> factors{};
    std::ranges::generate(factors, realtimeFactorOfOneGame);
    std::ranges::sort(factors);
    // The middle of five sorted factors, at index 5 / 2 = 2, so one run that the machine slowed
    // down does not move the figure.
    return factors[factors.size() / 2];
}

double measureQuietStepAllocations() {
    std::size_t most = 0;
    int quietSteps = 0;
    RankedGame game;
    game.playAllMissions([&] {
        const Happenings before(game.driver);
        const int stepsBefore = game.steps();
        // The order matters: taking a snapshot allocates too, so the counter starts after the
        // first one and is read before the second.
        const platform::AllocationCounter counter;
        game.driver.step();
        const std::size_t allocations = counter.count();
        if (Happenings(game.driver).hasNothingNewSince(before)) {
            // Adds 0 when the game's timer stood still during the step, though the allocations of
            // such a step still count below.
            quietSteps += game.steps() - stepsBefore;
            most = std::max(most, allocations);
            if (allocations > 0) {
                fmt::print(stderr, "{} allocations in the quiet step {}\n", allocations, game.steps());
            }
        }
    });
    fmt::print(stderr, "{} of {} steps were quiet\n", quietSteps, game.steps());
    // Without this, a run with no quiet step would report 0, just like one whose quiet steps
    // allocated nothing.
    if (quietSteps == 0) {
        throw platform::Error("No step was quiet.");
    }
    return static_cast<double>(most);
}

} // namespace quorvane
