/*
 * Exercises the game center that keeps slots, achievements and leaderboards on the device, along
 * with the base manager that refuses most calls. Tests create a manager, act through its methods
 * or by tapping its boxes, and then read the records or the secret store directly to see what was
 * written. The manager is a single current instance, so a test that needs a second one has to
 * restart first.
 */
#include "morvik/data/local/ClassAliases.h"
#include "morvik/data/local/LBaseSlotData.h"
#include "morvik/data/local/LocalDataManager.h"
#include "morvik/services/gamecenter/LocalGameCenterManager.h"
#include "platform/core/Json.h"
#include "platform/kit/edit/TextInput.h"
#include "support/ThemeTest.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::ThrowsMessage;

class GameCenterTest : public ThemeTest {
protected:
    // The pointer from create is dropped at once, so the reference relies on the manager being
    // kept as the current one. A second call in the same run throws.
    static LocalGameCenterManager& start() { return *platform::create<LocalGameCenterManager>(); }

    // The alias is registered before the manager exists, so that stored slots can be turned back
    // into LBaseSlotData. The key "new" marks a slot that came from the factory and not from
    // storage.
    static LocalGameCenterManager& startWithSlots() {
        ClassAliases::registerClassAlias<LBaseSlotData>(LBaseSlotData::CLASS_ALIAS_NAME);
        LocalGameCenterManager& center = start();
        center.slotDataFactory = [](int slot) { return platform::create<LBaseSlotData>("new", slot); };
        return center;
    }

    // The first second lets a box finish opening so that its button can be tapped, the last one
    // lets it close.
    void respond(std::string_view label) {
        step(1);
        tapButton(label);
        step(1);
    }

    // Goes through the base class's current manager, then fills in the name box. The name is
    // entered even when the response is "Cancel".
    void submit(int score, std::string_view name, std::string_view response = "Submit") {
        DefaultGameCenterManager::CURRENT_MANAGER().submitScore("top", score);
        step(1);
        findAll<platform::TextInput>().at(0)->setText(name);
        respond(response);
    }

    // Reads through a fresh record instead of the manager's own state. Call it only once a score
    // for "top" has been stored, because the list is dereferenced unchecked.
    static platform::Value::List storedRows() {
        return *ObjectRecord("LOCAL_LEADERBOARD_RECORD").getProperty("top", nullptr).list();
    }
    static std::string storedProgress() {
        return platform::toJson(ObjectRecord("LOCAL_ACHIEVEMENT_RECORD").getProperty("saves", nullptr));
    }
};

TEST_F(GameCenterTest, AnUnusedLocalCenterWritesAndShowsNothing) {
    IGameCenter& center = start();
    center.showCenterSupportAlert();
    EXPECT_TRUE(center.submitAchievement("never added"));
    EXPECT_TRUE(center.submitScore("", 5));

    EXPECT_THAT(start, ThrowsMessage<platform::Error>("Game center already exist."));
    EXPECT_THAT(platform::PopUpManager::popUps(), IsEmpty());
    // Quits first, so that anything written at shutdown would be seen too.
    quit();
    EXPECT_THAT(testHost.records.stored, IsEmpty());
}

TEST_F(GameCenterTest, TheBaseRefusesWithAnAlertExceptForAchievements) {
    IGameCenter& center = *platform::create<DefaultGameCenterManager>();

    // The || chain moves on only while the results are false, so a pass means all four calls were
    // made. Three alerts for four calls show that the achievement is refused silently.
    EXPECT_FALSE(center.submitAchievement("saves") || center.submitScore("top", 1) || center.showAchievementsView() ||
                 center.showLeaderboardView());

    EXPECT_EQ(alerts(),
              std::vector<std::string>(3, "NOT SUPPORT: Sorry. Game Center is not support on this device yet."));
    EXPECT_THROW(center.deleteServerSlot(1), platform::Error);
}

TEST_F(GameCenterTest, SyncingStoresSlotsOneToThreeAndThenMarksThemSaved) {
    IGameCenter& center = startWithSlots();
    const auto slot = platform::create<LBaseSlotData>("played", 2);
    center.setLocalSlot(2, slot);
    // Marks the slot as changed, so that the saved state seen after the sync must come from the
    // sync.
    slot->setRevisionUnsaved();

    center.syncAllSlots();

    EXPECT_EQ(center.getLocalSlot(2), slot);
    EXPECT_TRUE(slot->hasSavedRevision());
    // Only slot 2 was set. Slots 1 and 3 come from the factory and are stored as well.
    EXPECT_EQ(testHost.secrets.items.stored.size(), 3U);

    restart();
    IGameCenter& next = startWithSlots();
    EXPECT_EQ(next.getLocalSlot(2)->key(), "played");
    // The slot was written before it was marked as saved, so the copy read back still counts as
    // unsaved.
    EXPECT_FALSE(next.getLocalSlot(2)->hasSavedRevision());
    EXPECT_EQ(next.getLocalSlot(0)->key(), "new");
    next.clearAllLocalSlots();
    EXPECT_THAT(testHost.secrets.items.stored, IsEmpty());
}

TEST_F(GameCenterTest, SlotsThatCannotBeHad) {
    LocalGameCenterManager& center = start();
    const auto readSlot = [&] { center.getLocalSlot(1); };
    EXPECT_THAT(readSlot,
                ThrowsMessage<platform::Error>("[WARNING] Remembet to set the factory function of default slot."));

    // An error from the factory is passed on with its message inside a longer one.
    center.slotDataFactory = [](int) -> IGameCenter::SlotData { throw platform::Error("no room"); };
    EXPECT_THAT(readSlot, ThrowsMessage<platform::Error>("An error occur when reading slot data: no room"));

    // This is the key under which slot 1 is stored, here holding a plain string. After the sync
    // the slot reads as null, and the factory, which would still throw, is not asked.
    LocalDataManager::CURRENT_MANAGER().save("Game Center Save1", "no slot");
    center.syncSlot(1);
    EXPECT_EQ(center.getLocalSlot(1), nullptr);
}

// Stored progress of 3 out of 10 shows as 30%. Adding 2 gives 5 out of 10, and the box that is
// already open changes to 50%.
TEST_F(GameCenterTest, AchievementsGoOnFromStoredProgressInEveryNewBox) {
    ObjectRecord("LOCAL_ACHIEVEMENT_RECORD")
        .setProperty("saves", platform::Value::Map{{"addSteps", 3}, {"maxSteps", 10}});
    LocalGameCenterManager& center = start();
    center.addAchievement("saves", DefaultTheme::uiTexture("facebook"), "Wall", "Save ten");
    center.showAchievementsView();
    step(1);
    EXPECT_TRUE(shows("Save ten [Completed 30%]"));

    center.submitAchievement("saves", 2, 10);
    frame();
    EXPECT_TRUE(shows("Save ten [Completed 50%]"));
    EXPECT_EQ(storedProgress(), R"({"addSteps":5,"maxSteps":10})");
    respond("Got It!");

    // Without steps the achievement is completed at once, stored as -1 for both numbers. The later
    // step with a maximum of 99 does not reopen it, and a new box shows no percentage.
    center.submitAchievement("saves");
    center.submitAchievement("saves", 1, 99);
    center.showAchievementsView();
    step(1);
    EXPECT_TRUE(shows("Save ten"));
    EXPECT_EQ(storedProgress(), R"({"addSteps":-1,"maxSteps":-1})");
}

TEST_F(GameCenterTest, SubmittedScoresAreRankedByNumber) {
    LocalGameCenterManager& center = start();
    center.addLeaderboard("Best", "top");
    // Compared as text, 9 would rank above 10; compared as numbers, Bob's 10 comes first. The
    // cancelled 500 is never stored, which leaves the header and two rows.
    submit(9, "Ann");
    submit(500, "Shy", "Cancel");
    submit(10, "Bob");

    center.showLeaderboardView();
    respond("Show");

    EXPECT_THAT(shownTexts(), IsSupersetOf({"Name", "Score", "1. Bob", "10", "2. Ann", "9"}));
    EXPECT_EQ(storedRows().size(), 3U);
}

TEST_F(GameCenterTest, ALeaderboardKeepsItsHeaderAndTheBestHundred) {
    platform::Value::List rows{platform::Value::Map{{"rank", ""}, {"name", "Name"}, {"score", "Score"}}};
    // One header and 100 rows of 50 fill the board. The 49 finds no place, while the 51 enters at
    // the top and pushes out the last row. As the old rows are identical, replacing rows[1] gives
    // the expected result.
    rows.resize(101, platform::Value::Map{{"name", "Old"}, {"score", 50}});
    ObjectRecord("LOCAL_LEADERBOARD_RECORD").setProperty("top", rows);
    start();

    submit(49, "Low");
    submit(51, "High");

    rows[1] = platform::Value::Map{{"name", "High"}, {"score", 51}};
    EXPECT_EQ(platform::toJson(storedRows()), platform::toJson(rows));
}

TEST_F(GameCenterTest, ThePickerJustClosesWhenThereIsNothingToShow) {
    LocalGameCenterManager& center = start();
    // No leaderboard has been added yet, so "Show" has nothing to open and the picker simply goes
    // away.
    center.showLeaderboardView();
    respond("Show");
    center.addLeaderboard("Best", "top");
    center.showLeaderboardView();
    respond("Close");

    EXPECT_THAT(platform::PopUpManager::popUps(), IsEmpty());
}

} // namespace
} // namespace morvik
