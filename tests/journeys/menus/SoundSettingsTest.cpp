/*
 * Changes the volume through the icons and the settings box, and checks what outlives a restart. A
 * restart gives a new game over the same stored data, so a value read after it must have been
 * saved.
 */
#include "journeys/menus/MenuJourney.h"
#include "morvik/data/settings/SettingManager.h"
#include "platform/kit/range/Slider.h"
#include "support/TestHost.h"

namespace quorvane {

namespace {

/// Opens the settings from the title, and reads the music and the effects slider.
std::vector<double> openVolumes(GameDriver& game) {
    game.tapIcon("setting");
    game.step();
    std::vector<double> values;
    for (const auto* slider : game.findAll<platform::Slider>()) {
        values.push_back(slider->value());
    }
    return values;
}

// The settings must be open. Index 0 is the music and 1 the effects, in the order that openVolumes
// reads them.
void dragSlider(GameDriver& game, std::size_t index, double distance) {
    const platform::Point thumb = game.findAll<platform::Slider>().at(index)->thumb().boundsIn(&game.stage()).center();
    game.drag(thumb, thumb + platform::Point{distance, 0});
}

} // namespace

TEST_F(MenuJourney, StaysMutedAfterARestart) {
    game.tapIcon("volume");
    EXPECT_EQ(game.host().audio().volume, 0);

    game.restart();
    EXPECT_EQ(game.host().audio().volume, 0);
    // The icon names the present state, so the one to tap for sound is "mute".
    game.tapIcon("mute");
    EXPECT_EQ(game.host().audio().volume, 1);
    EXPECT_NE(game.iconButton("volume"), nullptr);
}

TEST_F(MenuJourney, ShowsOnTheTitleThatAGameWasMuted) {
    game.startGame("Ranking");
    game.tapIcon("volume");
    exitGame();
    game.tap("Back");
    game.waitForScreen("MainScreen");

    game.tapIcon("mute");
    EXPECT_EQ(game.host().audio().volume, 1);
}

TEST_F(MenuJourney, KeepsSavedVolumesAfterARestart) {
    EXPECT_THAT(openVolumes(game), testing::ElementsAre(60, 50));
    // A drag of 80 points reaches the end of either slider: 60 falls to 0, and 50 rises to 100.
    dragSlider(game, 0, -80);
    dragSlider(game, 1, 80);
    EXPECT_THAT(game.soundsPlayed(), testing::Contains("preview"));
    game.tap("Save Settings");
    game.tap("OK");

    game.restart();
    EXPECT_THAT(openVolumes(game), testing::ElementsAre(0, 100));
    EXPECT_EQ(morvik::SettingManager::CurrentManager().BGMVolume(), 0);
}

TEST_F(MenuJourney, ForgetsVolumesThatWereNotSaved) {
    openVolumes(game);
    dragSlider(game, 0, -80);
    game.tap("Don't Save");
    // A moved slider makes the box ask once more, and "No" drops the change.
    game.waitForText("Save new setting before back?");
    game.tap("No");

    game.restart();
    EXPECT_THAT(openVolumes(game), testing::ElementsAre(60, 50));
}

} // namespace quorvane
