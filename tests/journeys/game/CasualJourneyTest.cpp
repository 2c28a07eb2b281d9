/*
 * Plays both casual modes until they fail, after lowering the volumes in the settings, and checks
 * what a restart brings back. The final time of each game is kept as the text that the scoreboard
 * showed, and the same text has to return as that mode's personal best.
 */
#include "morvik/data/settings/SettingManager.h"
#include "platform/kit/range/Slider.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/director/Scoreboard.h"
#include "quorvane/game/hierachy/Court.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"
#include "support/GameDriver.h"
#include "support/SkilledPlayer.h"

#include <gmock/gmock.h>

namespace quorvane {

namespace {

TEST(CasualJourney, BothModesArePlayedAndTheirBestsAndTheVolumesSurviveARestart) {
    GameDriver game;
    SkilledPlayer player(game);
    const auto volumes = [&game] {
        std::vector<double> values;
        for (const platform::Slider* slider : game.findAll<platform::Slider>()) {
            values.push_back(slider->value());
        }
        return values;
    };
    // Plays one game through to its summary and back to the mode screen, and gives its final time.
    // `countsSaves` says whether the summary has a line for the saves combo.
    const auto survive = [&](std::string_view mode, CourtStatus scene, bool countsSaves) {
        game.startGame(mode);
        const BaseScript& script = *game.script();
        EXPECT_TRUE(game.shows("New Record!\n+ 00:00")) << "the first step beats a best of nothing";
        EXPECT_TRUE(player.playUntil([&] { return script.pacing().numDay == 2; }, 35));
        EXPECT_EQ(script.court().currentStatus(), scene);
        EXPECT_NEAR(script.scoreboard().proGain->value(), 30.45, 0.1) << "neither saves nor days add to the time";

        // Nobody plays from here on, so the goals let in end the game.
        EXPECT_TRUE(game.waitUntil([&] { return script.isFailureShown(); }, 120));
        std::string time = script.scoreboard().proGain->toString();
        game.wait(5);
        EXPECT_THAT(game.texts(), testing::Contains(time).Times(2)) << "on the HUD, and in the summary";
        EXPECT_EQ(game.shows("Best Saves Combo"), countsSaves);
        game.tap("Done");
        game.waitForScreen("ModeScreen");
        game.wait(1);
        return time;
    };

    game.tapIcon("setting");
    game.wait(1);
    const std::vector<double> defaults = volumes();
    for (const platform::Slider* slider : game.findAll<platform::Slider>()) {
        const platform::Point thumb = slider->thumb().boundsIn(nullptr).center();
        // 30 units to the left, which has to lower every slider, as the strict comparison below
        // demands.
        game.drag(thumb, thumb - platform::Point{30, 0});
    }
    const std::vector<double> chosen = volumes();
    ASSERT_EQ(chosen.size(), 2U);
    EXPECT_THAT(chosen, testing::Pointwise(testing::Lt(), defaults));
    game.tap("Save Settings");
    game.wait(1);
    game.tap("OK");
    game.wait(1);

    const std::string byDay = survive("Casual - Never Sunset", CourtStatus::STATUS_DAY, true);
    const std::string atNight = survive("Casual - Never Sunrise", CourtStatus::STATUS_NIGHT, false);

    game.restart();
    game.tapIcon("setting");
    game.wait(1);
    // Compared exactly: the stored values may not be rounded.
    EXPECT_EQ(volumes(), chosen);
    for (const auto& [mode, best] : {std::pair("Casual - Never Sunset", byDay), {"Casual - Never Sunrise", atNight}}) {
        // The round before left a game running, and a restart gets out of it and makes the best
        // come from storage.
        game.restart();
        game.startGame(mode);
        EXPECT_TRUE(game.shows("Personal Best:\n" + best)) << mode;
    }
    EXPECT_THAT(game.uncaughtErrors(), testing::IsEmpty());
}

} // namespace

} // namespace quorvane
