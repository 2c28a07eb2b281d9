/*
 * Runs a whole game under a driver for the tests that derive from it, and gives them short ways to
 * its script, keeper and score. start() has to come before those accessors, which dereference the
 * running game's script. They ask for it anew on each call, so a test may start several games in
 * turn.
 */
#pragma once

#include "quorvane/game/BaseScript.h"
#include "quorvane/game/director/Scoreboard.h"
#include "quorvane/game/hierachy/Court.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

namespace quorvane {

/// A running game that a test may reach into.
class GameFixture : public testing::Test {
protected:
    explicit GameFixture(DriverOptions options = {}) : game(std::move(options)) {}
    void TearDown() override { EXPECT_THAT(game.uncaughtErrors(), testing::IsEmpty()); }

    void start(std::string_view mode) {
        game.startGame(mode);
        // A failed ASSERT leaves just this helper; the test that called it carries on.
        ASSERT_TRUE(game.waitUntil([this] { return !script().isPaused(); }));
    }

    /// Starts that scene at once, out of its turn.
    void enter(CourtStatus status) {
        script().court().changeTime(status);
        // Lowered for the one call below and then put back, so that the mode keeps its own
        // setting.
        const bool wasAllowed = std::exchange(script().isTransitionToNextDayAllowed, false);
        script().nextCourtScene(false);
        script().isTransitionToNextDayAllowed = wasAllowed;
    }

    BaseScript& script() const { return *game.script(); }
    Keeper& keeper() const { return script().keeper(); }
    const Scoreboard& score() const { return script().scoreboard(); }
    CourtStatus status() const { return script().court().currentStatus(); }
    long timesPlayed(std::string_view sound) const {
        const std::vector<std::string> sounds = game.soundsPlayed();
        return std::count(sounds.begin(), sounds.end(), sound);
    }

    GameDriver game;
};

} // namespace quorvane
