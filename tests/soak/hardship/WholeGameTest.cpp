/*
 * Plays the whole game through trouble from outside: a disk without room and a lost graphics
 * device. The disk is full for as long as a FullDisk object lives, so the blocks decide what
 * happens before, during and after the shortage. What was saved is judged by a later start, which
 * has to read it from the store.
 */
#include "morvik/sound/SoundManager.h"
#include "platform/core/Error.h"
#include "platform/storage/RecordGroup.h"
#include "support/FullDisk.h"
#include "support/GameDriver.h"
#include "support/SkilledPlayer.h"
#include "support/TemporaryFolder.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using platform::FullDisk;

double rankedBest() {
    return platform::RecordGroup::open("best")->data()["ranking"].toNumber();
}

TEST(WholeGameTest, PlaysThroughAFullDiskAndSavesTheBestOnceThereIsRoom) {
    GameDriver game({.seed = SkilledPlayer::WINNING_SEED});
    double best = 0;
    {
        const FullDisk full;
        game.tapIcon("volume");
        game.startGame("Ranking");
        // Good play stops at the first ranked score; the game is then left alone until its summary
        // comes.
        std::ignore = SkilledPlayer(game).playUntil([] { return rankedBest() > 0; });
        game.waitForText("SUMMARY", 300);
        game.wait(2);
        game.tap("Done");
        game.waitForScreen("ModeScreen");
        best = rankedBest();
    }
    EXPECT_GT(best, 0);
    // Both the volume setting and the best fail to be saved, but the player's log is told once.
    EXPECT_THAT(game.runtime().logLines, testing::Contains(testing::HasSubstr("saves nothing until it can")).Times(1));
    EXPECT_TRUE(morvik::SoundManager::isMute());

    game.restart();
    // The restart comes after the disk has room again, so the best has to have reached the store
    // by way of the late save.
    EXPECT_EQ(rankedBest(), best);
    EXPECT_THAT(game.uncaughtErrors(), testing::IsEmpty());
}

TEST(WholeGameTest, AStartOnAFullDiskPlaysOnWhatIsStoredAndHarmsNothing) {
    const platform::TemporaryFolder folder;
    {
        const GameDriver game({.dataFolder = folder.path()});
        // The first game stores a best and ends before the disk fills up.
        platform::RecordGroup::open("best")->data()["ranking"] = 7;
    }
    {
        // Declared before the game, the full disk outlasts it, so starting, playing and closing
        // all happen without room.
        const FullDisk full;
        GameDriver game({.dataFolder = folder.path()});
        EXPECT_EQ(rankedBest(), 7);
        game.startGame("Ranking");
        game.wait(3);
        EXPECT_THAT(game.uncaughtErrors(), testing::IsEmpty());
    }
    const GameDriver game({.dataFolder = folder.path()});
    // The third start, with room again, shows that the second left the stored 7 alone.
    EXPECT_EQ(rankedBest(), 7);
}

TEST(WholeGameTest, LooksTheSameAfterALostGraphicsDevice) {
    GameDriver game({.savesFrames = true});
    // Equal pixels alone would also pass if the device had never been lost, so the uploads must
    // have grown as well. The frame is captured before they are compared, so that uploads made
    // while drawing are counted.
    const auto survivesLoss = [&game] {
        const platform::Bytes before = game.runtime().captureFrame().pixels;
        const int uploads = game.host().renderer().uploadCount;
        platform::runtime().restoreDevice();
        return game.runtime().captureFrame().pixels == before && game.host().renderer().uploadCount > uploads;
    };
    EXPECT_TRUE(survivesLoss());
    game.startGame("Ranking");
    game.wait(5);
    EXPECT_TRUE(survivesLoss());
    game.tapIcon("pause");
    game.wait(1);
    EXPECT_TRUE(survivesLoss());
    EXPECT_THAT(game.uncaughtErrors(), testing::IsEmpty());
}

} // namespace
} // namespace quorvane
