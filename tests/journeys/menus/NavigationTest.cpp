/*
 * Walks through the menus as a player would and checks where each tap leads. Each test gets a
 * fresh game from MenuJourney, whose destructor also fails the test if the game left an uncaught
 * error behind. Most journeys go round more than once or come back to where they began, because
 * what they look for is state left over from the visit before: a hidden background, a box that
 * stayed open, a timer that ran on during a pause.
 */
#include "journeys/menus/MenuJourney.h"
#include "morvik/data/records/BaseRecord.h"
#include "morvik/display/responses/BaseResponseBox.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "platform/kit/buttons/Button.h"
#include "platform/kit/text/ScrollText.h"
#include "quorvane/game/modes/DayScript.h"
#include "quorvane/game/modes/InstructionScript.h"
#include "quorvane/game/modes/NightScript.h"
#include "quorvane/game/modes/RankScript.h"
#include "support/TestRuntime.h"

#include <typeindex>

namespace quorvane {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

TEST_F(MenuJourney, LeadsFromTheTitleToEachMenuAndBack) {
    // The match is exact, so a text left over from loading would fail it. For the mode screen
    // below, a superset is enough.
    EXPECT_THAT(game.texts(), testing::UnorderedElementsAre("START", "ver. 1.9.0"));
    EXPECT_EQ(platform::runtime().nativeStage().childAt(0)->width(), 0) << "the loading picture is still there";

    // The second round shows that leaving a screen has not spoiled it for the next visit.
    for (int visit = 0; visit < 2; ++visit) {
        game.tap("START");
        game.waitForScreen("ModeScreen");
        EXPECT_THAT(game.texts(), IsSupersetOf({"GAME MODE", "Tutorial", "Connect with Facebook", "Back", "GO!"}));
        game.tap("Back");
        game.waitForScreen("MainScreen");

        openAboutScreen();
        EXPECT_THAT(game.texts(),
                    testing::UnorderedElementsAre("EULA", "Trouble-\nshooting", "Credits", "Back", "Issue"));
        game.tap("Back");
        game.waitForScreen("MainScreen");
    }
}

TEST_F(MenuJourney, StartsTheModeOnThePageShown) {
    const std::pair<std::string_view, std::type_index> modes[]{
        {"Casual - Never Sunrise", typeid(NightScript)},
        {"Casual - Never Sunset", typeid(DayScript)},
        {"Ranking", typeid(RankScript)},
        {"Tutorial", typeid(InstructionScript)},
    };
    // Taken once, before any game starts, so that the same object is watched being hidden by a
    // game and shown again afterwards.
    const platform::DisplayObject& menuBackground = *morvik::DefaultTheme::CurrentTheme()->currentBackground();

    for (const auto& [label, scriptClass] : modes) {
        SCOPED_TRACE(label);
        game.startGame(label);
        const BaseScript* script = game.script();
        ASSERT_NE(script, nullptr);
        // typeid on the dereferenced pointer gives the class of the running object, and the
        // comparison is exact: a class derived from the expected one would not pass.
        EXPECT_EQ(std::type_index(typeid(*script)), scriptClass);
        EXPECT_FALSE(menuBackground.isVisible());

        exitGame();
        game.wait(1);
        EXPECT_TRUE(menuBackground.isVisible());
        EXPECT_TRUE(game.shows("Tutorial")) << "until the tutorial is finished, every visit opens on it";
        // This box may or may not be up after a game. It is closed if it is, so that it does not
        // cover the menu in the next round.
        if (game.button("Later")) {
            game.tap("Later");
        }
    }
}

TEST_F(MenuJourney, KeepsThePageOfAPlayerWhoHasFinishedTheTutorial) {
    // The record is set before the mode screen is first opened, as the page it opens on depends on
    // it.
    InstructionScript::RECORD().setValue(true);
    game.tap("START");
    game.waitForScreen("ModeScreen");
    EXPECT_TRUE(game.shows("Ranking"));

    game.startGame("Casual - Never Sunrise");
    exitGame();
    game.wait(1);
    EXPECT_TRUE(game.shows("Casual - Never Sunrise"));
}

TEST_F(MenuJourney, PausesUntilContinueWhateverIsOpenedMeanwhile) {
    game.startGame("Ranking");
    game.wait(2);
    const morvik::ITimer& timer = game.script()->timer();

    game.tapIcon("pause");
    // Read after the pause has begun. The three detours below wait for 6 seconds in all, which
    // would add some 300 frames if the timer were still running.
    const int pausedAt = timer.totalElapseFrames();
    const std::pair<const char*, const char*> detours[]{
        {"Option", "Don't Save"},
        {"More Our Games", "Back"},
        {"Bug / Suggestion", "Back"},
    };
    for (const auto& [open, close] : detours) {
        game.tap(open);
        game.wait(1);
        game.tap(close);
        game.wait(1);
    }
    EXPECT_EQ(timer.totalElapseFrames(), pausedAt);

    game.tap("Continue");
    game.wait(1);
    EXPECT_FALSE(game.shows("PAUSED"));
    // One second of play is 50 frames. If the pause began at frame 100, a count from 148 to 152
    // passes, while a timer that made up for the detours would be far beyond that.
    EXPECT_NEAR(timer.totalElapseFrames(), pausedAt + 50, 2) << "the time spent paused is not caught up";

    exitGame();
    game.wait(3);
    // An abandoned game must not go on in the background and bring up its summary over the menu.
    EXPECT_FALSE(game.shows("SUMMARY"));
}

TEST_F(MenuJourney, OpensEachTextOfTheAboutScreenAgainAndAgain) {
    const std::pair<const char*, const char*> topics[]{
        {"EULA", "END-USER LICENCE AGREEMENT"},
        {"Trouble-\nshooting", "1. The game lags or crashes."},
        {"Credits", "-- Programming: Quorvane team"},
    };
    openAboutScreen();
    for (int visit = 0; visit < 2; ++visit) {
        for (const auto& [button, line] : topics) {
            game.tap(button);
            EXPECT_THAT(game.texts(), Contains(line));
            // No text on the stage may show the name of the markup tag, which would mean that the
            // markup was printed instead of applied.
            EXPECT_THAT(game.texts(), testing::Each(testing::Not(HasSubstr("textformat"))));
            game.tap("Got It!");
            EXPECT_THAT(game.findAll<platform::ScrollText>(), IsEmpty());
        }
    }
}

TEST_F(MenuJourney, ScrollsTheLicenceToItsLastSection) {
    openAboutScreen();
    game.tap("EULA");
    const platform::Point middle = game.findAll<platform::ScrollText>().at(0)->boundsIn(&game.stage()).center();

    // Each try drags upwards by 80 points, from 40 below the middle to 40 above it, until the
    // heading of the last section is on show or the limit runs out.
    EXPECT_TRUE(game.waitUntil(
        [&] {
            game.drag(middle + platform::Point{0, 40}, middle - platform::Point{0, 40}, 1);
            return game.shows("10. General provisions");
        },
        120));
}

TEST_F(MenuJourney, SwapsTheTroubleshootingBoxForTheContactForm) {
    openAboutScreen();
    game.tap("Trouble-\nshooting");
    game.tap("Issue");
    game.step();

    // A count of one shows that the form took the place of the box instead of opening on top of
    // it.
    EXPECT_THAT(game.findAll<morvik::BaseResponseBox>(), SizeIs(1));
    EXPECT_TRUE(game.shows("Contact Us"));
}

TEST_F(MenuJourney, SendsNothingByItself) {
    game.startGame("Ranking");
    game.tapIcon("pause");
    game.tap("Continue");
    game.waitForText("SUMMARY", 180);
    game.wait(4);
    game.tap("Done");
    game.waitForScreen("ModeScreen");
    game.wait(6 * 60); // past every retry period

    EXPECT_THAT(game.host().peer.requests, IsEmpty());
    EXPECT_THAT(game.host().browser().opened, IsEmpty());
}

} // namespace quorvane
