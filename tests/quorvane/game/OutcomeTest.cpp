/*
 * Brings games to an end in different ways and checks which newspaper the summary picks and which
 * sentence it offers for sharing. The helpers put a running game into a state, such as a second
 * day or five goals in the net, and the tests then ask the script for its choice. Each round
 * leaves through ModeScreen, so that the next start() begins from there.
 */
#include "platform/core/Number.h"
#include "quorvane/FrameResource2.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/GameFixture.h"
#include "quorvane/game/hierachy/collects/Football.h"

#include <functional>

namespace quorvane {

namespace {

using enum CourtStatus;
using Picture = const platform::TexturePtr FrameResource2::*;

class Outcome : public GameFixture {
protected:
    // setABest() plays one game to set a mark for the next, so the records have to last between
    // games of the same test.
    Outcome() : GameFixture({.keepsRecordsInMemory = true}) {}

    /// Starts a second scene of the time of the first, which the first day's newspaper no longer covers.
    void reachDayTwo() { enter(status()); }

    /// Five balls that have come to rest in the net, as goals do, so that none of them reports again.
    void concedeFiveGoals() {
        const platform::Point stopLine = positions().PT_CAGE_BACK_BUFFER;
        for (int goal = 0; goal < 5; ++goal) {
            Football& ball = *script().createFootball({.x = stopLine.x, .y = stopLine.y, .z = 0, .isStatic = true});
            ball.startStop(true);
        }
        // Without all five goals a case would fail later on its picture, where the cause is harder
        // to see.
        ASSERT_EQ(score().failDefence.size(), 5U);
    }

    /// Plays a short game of the mode, so that the next one has a best above nothing to beat.
    void setABest(std::string_view mode) {
        start(mode);
        // In a casual game the result is the time survived, so a second of waiting is enough for a
        // best above zero.
        game.wait(1);
        game.tapIcon("pause");
        game.tap("Exit");
        game.waitForScreen("ModeScreen");
    }
};

TEST_F(Outcome, TheSummaryShowsTheNewspaperOfHowTheGameWentAndSharesItsResult) {
    struct Case {
        std::string_view mode;
        std::function<void()> play;
        Picture picture;
        std::string_view sharedAfterScore;
    };
    // The rows also fix which reason wins. Five goals on the first day still give the first day's
    // paper, and five goals with the boss on the court give the boo paper, not the one for many
    // goals.
    const std::vector<Case> cases{
        {"Ranking", [this] { concedeFiveGoals(); }, &FrameResource2::newspaper_texture_paper_day1, "! :D"},
        {"Ranking",
         [this] {
             reachDayTwo();
             enter(STATUS_DOOM_COLLECT_SOLLUM);
             // The boss comes 3 seconds into the scene, as TimingTest checks, so the limit leaves
             // little slack.
             ASSERT_TRUE(game.waitUntil([this] { return script().bossGrumo(); }, 3.1));
             concedeFiveGoals();
         },
         &FrameResource2::newspaper_texture_paper_boo, "! :D"},
        {"Ranking",
         [this] {
             reachDayTwo();
             concedeFiveGoals();
         },
         &FrameResource2::newspaper_texture_paper_manyGoals, "! :D"},
        {"Ranking", [this] { reachDayTwo(); }, &FrameResource2::newspaper_texture_paper_noHealth, "! :D"},
        {"Casual - Never Sunset", [this] { reachDayTwo(); }, &FrameResource2::newspaper_texture_paper_day_tryBeatRecord,
         " seconds in day time! :D"},
        {"Casual - Never Sunrise", [this] { reachDayTwo(); },
         &FrameResource2::newspaper_texture_paper_night_fieldDamage, " seconds at night! :D"},
        {"Casual - Never Sunrise", [] {}, &FrameResource2::newspaper_texture_paper_day1, " seconds at night! :D"},
    };
    for (const Case& test : cases) {
        start(test.mode);
        test.play();
        script().showGameFailure();
        // Points are shared as a plain number, and the time survived as it is shown.
        const bool isRanked = script().isTransitionToNextDayAllowed;
        // The flag tells ranked games from casual ones. It still does so after reachDayTwo()
        // because enter() puts it back.
        const std::string result =
            isRanked ? platform::numberToText(score().proGain->value()) : score().proGain->toString();
        const std::string prefix =
            isRanked ? "Just played Quorvane! Got a new score of " : "Just played Quorvane! Have survived for ";
        EXPECT_EQ(script().textureNewspaper(), FrameResource2::instance().*test.picture) << test.mode;
        EXPECT_EQ(script().shareMessage(), prefix + result + std::string(test.sharedAfterScore)) << test.mode;
        // Counted before the summary and again a second after it has appeared; a ball that
        // reported late would raise the number.
        const std::size_t goals = score().failDefence.size();
        game.waitForText("Done");
        game.wait(1);
        EXPECT_EQ(score().failDefence.size(), goals) << test.mode << ": nothing is still on its way";
        game.tap("Done");
        game.waitForScreen("ModeScreen");
    }
}

TEST_F(Outcome, ACasualSummaryCelebratesABeatenBestButNotTheFirstOne) {
    for (const auto& [mode, beaten] :
         {std::pair("Casual - Never Sunset", &FrameResource2::newspaper_texture_paper_day_beatRecord),
          std::pair("Casual - Never Sunrise", &FrameResource2::newspaper_texture_paper_night_strangeLight)}) {
        setABest(mode);
        start(mode);
        reachDayTwo();
        // Must be longer than the 1 second played in setABest(), or the best would not be beaten.
        game.wait(1.5);
        EXPECT_TRUE(script().hasNewRecord()) << mode;
        EXPECT_EQ(script().textureNewspaper(), FrameResource2::instance().*beaten) << mode;
        game.tapIcon("pause");
        game.tap("Exit");
        game.waitForScreen("ModeScreen");
    }
}

} // namespace

} // namespace quorvane
