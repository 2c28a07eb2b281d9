/*
 * Plays a game while its data folder cannot be written, and checks that it runs on, reports the
 * trouble in one log line and leaves nothing behind. It does so on a folder that no start has used
 * and on one that an earlier start has. The full disk lasts only as long as playMuteAndQuit(), so
 * the start that follows reads what was really stored.
 */
#include "desktop/storage/DataFolder.h"
#include "morvik/data/records/BaseRecord.h"
#include "morvik/services/api/oauth/TokenStore.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "morvik/sound/SoundManager.h"
#include "quorvane/game/BaseScript.h"
#include "support/FullDisk.h"
#include "support/GameDriver.h"
#include "support/TemporaryFolder.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

double dayBest() {
    return morvik::BaseRecord("best", "dayOnly", 0).number();
}

std::shared_ptr<morvik::OAuthToken> storedLogin() {
    // The fallback gives a null token, so a login that was not stored shows as nullptr.
    return morvik::TokenStore("test/login").load([] { return std::shared_ptr<morvik::OAuthToken>(); });
}

/// A whole game on a data folder whose disk is full from the start.
class FullDiskJourney : public testing::TestWithParam<bool> {
protected:
    bool isUsed() const { return GetParam(); }

    /// Mutes the game, logs in, sets a new best and quits: four kinds of write, each turned away. Gives the lines
    /// that name the data folder.
    std::vector<std::string> playMuteAndQuit() const {
        // Declared before the game and so destroyed after it, which keeps the disk full during the
        // shutdown too.
        const platform::FullDisk full;
        GameDriver game({.dataFolder = folder});
        EXPECT_EQ(dayBest(), 0);
        game.tapIcon("volume");
        morvik::TokenStore login("test/login");
        login.save(std::make_shared<morvik::OAuthToken>("token", "secret"));
        EXPECT_EQ(login.load({})->key(), "token") << "for the rest of the run";
        game.startGame("Casual - Never Sunset");
        // The three seconds count from the moment the game is no longer paused.
        EXPECT_TRUE(game.waitUntil([&] { return !game.script()->isPaused(); }));
        game.wait(3);
        EXPECT_TRUE(game.shows("New Record!\n+ 00:03"));
        EXPECT_TRUE(morvik::SoundManager::isMute());
        EXPECT_THAT(game.uncaughtErrors(), testing::IsEmpty());

        // Quitting comes before the log is read, so that writes made on the way out are covered.
        game.runtime().quit();
        std::vector<std::string> lines;
        std::ranges::copy_if(game.runtime().logLines, std::back_inserter(lines),
                             [this](const std::string& line) { return line.find(folder.string()) != line.npos; });
        return lines;
    }

    const platform::TemporaryFolder temporary;
    // Only a path: nothing creates the folder before the first start.
    const fs::path folder = temporary.path() / "data";
};

TEST_P(FullDiskJourney, PlaysOnTheStoredRecordsSavesNothingAndSaysSoOnce) {
    if (isUsed()) {
        // The game is destroyed at the end of this block, before the disk fills up.
        const GameDriver game({.dataFolder = folder});
    }
    EXPECT_THAT(playMuteAndQuit(), testing::ElementsAre(testing::HasSubstr("saves nothing until it can write")));

    EXPECT_EQ(fs::exists(folder / desktop::DataFolder::KEY_FILE), isUsed());
    const GameDriver game({.dataFolder = folder});
    EXPECT_EQ(dayBest(), 0);
    EXPECT_FALSE(morvik::SoundManager::isMute());
    EXPECT_EQ(storedLogin(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Folders, FullDiskJourney, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Used" : "Fresh"; });

} // namespace
} // namespace quorvane
