/*
 * Goes through the tutorial page by page, making the move that each page asks for, and leaves by
 * its Exit button. A page with a task offers Next only once the task is done, so the touches have
 * to follow the order of the pages. At the end the mode screen has to open on Ranking, both right
 * away and after a restart.
 */
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/hierachy/Court.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"
#include "support/GameDriver.h"
#include "support/SkilledPlayer.h"

#include <gmock/gmock.h>

namespace quorvane {

namespace {

using testing::IsEmpty;

TEST(TutorialJourney, IsFinishedStepByStepAndThenTheModeScreenOpensOnRanking) {
    GameDriver game;
    SkilledPlayer player(game);
    const auto nextOnceOffered = [&game](std::string_view message) {
        game.waitForText("Next");
        game.tap("Next");
        game.waitForText(message, 1);
    };
    const auto saveThree = [&] {
        game.wait(1);
        // The button must be gone until the three saves are made, otherwise the wait below would
        // end at once.
        EXPECT_FALSE(game.button("Next"));
        ASSERT_TRUE(player.playUntil([&game] { return game.shows("Next"); }, 20));
    };

    game.startGame("Tutorial");
    game.wait(1);
    EXPECT_TRUE(game.shows("DASH LEFT:\nTap on the left side."));
    // The wrong side on purpose: x = 300 is on the right, while x = 60 below is on the left.
    game.tapAt({300, 400});
    game.wait(0.5);
    EXPECT_FALSE(game.button("Next")) << "a dash to the right does not count";
    game.tapAt({60, 400});
    nextOnceOffered("DASH RIGHT:\nTap on the right side.");
    game.tapAt({300, 400});
    nextOnceOffered("JUMP:\nDrag and Release.");
    game.drag({180, 350}, {180, 450});
    nextOnceOffered("Save 3 goals now!");
    saveThree();
    nextOnceOffered("When dawn arrives,\nVorRu will transform into next form!");
    nextOnceOffered("In 2nd form,\nVorru is slightly faster.");
    EXPECT_EQ(game.script()->court().currentStatus(), CourtStatus::STATUS_DAWN);
    EXPECT_TRUE(game.script()->keeper().isPace1());

    // Going back one page has to undo the scene and the keeper's form too, and the same Next must
    // then work again.
    game.tap("Prev");
    game.wait(0.1);
    EXPECT_EQ(game.script()->court().currentStatus(), CourtStatus::STATUS_DAY);
    EXPECT_TRUE(game.script()->keeper().isPace0());

    nextOnceOffered("In 2nd form,\nVorru is slightly faster.");
    nextOnceOffered("In 3rd form,\nthere is no more DASH or JUMP...\nWhere you Tap is where Vorru goes!");
    nextOnceOffered("Save 3 goals now!");
    saveThree();
    nextOnceOffered("The game will end when fail to save 5 goals...");
    nextOnceOffered("Or when Vorru is taking too many damages.");
    nextOnceOffered("\nWell done!\nBut the game is not limited to these!\n\nDiscover more by playing the game!");
    game.waitForText("Exit");
    EXPECT_FALSE(game.button("Next"));
    game.tap("Exit");

    game.waitForScreen("ModeScreen");
    game.waitForText("Ranking");

    game.restart();
    // Started by hand, to see which mode the screen opens on by itself.
    game.tap("START");
    game.waitForScreen("ModeScreen");
    game.waitForText("Ranking");
    EXPECT_THAT(game.uncaughtErrors(), IsEmpty());
}

} // namespace

} // namespace quorvane
