/*
 * Tests how a player assigns the controls of a game pad to inputs, from the settings row that
 * waits for a first movement to the record that is saved. Scripted pads send axis and button
 * values, and each value is followed by a frame so that the boxes can react. Results are read from
 * the button labels, from the stored records and from the input record that the fixture fetches
 * before a box opens.
 */
#include "morvik/constants/GamePad.h"
#include "morvik/data/input/GameInputManager.h"
#include "morvik/data/renderers/settings/GamePadSettingListItemData.h"
#include "morvik/display/responses/settings/BaseSettingResponseBox.h"
#include "morvik/display/responses/settings/GamePadSetupResponseBox.h"
#include "platform/kit/list/GroupedList.h"
#include "support/ThemeTest.h"

namespace morvik {

class GamePadSetupTest : public ThemeTest {
protected:
    // Both pads carry the same device name, so only the ids "mine" and "other" tell them apart.
    GamePadSetupTest() {
        const std::string name(GameInputManager::Device_RockCandyMapping_XP);
        testHost.controllers().plug(platform::ScriptedControllers::pad("mine", name));
        testHost.controllers().plug(platform::ScriptedControllers::pad("other", name));
        record = GameInputManager::currentManager().getRecord("mine");
    }

    void open() {
        platform::create<GamePadSetupResponseBox>("mine")->show();
        frame();
    }

    void move(std::string_view control, double value, const std::string& device = "mine") {
        testHost.controllers().move(device, control, value);
        frame();
    }

    // Searches the rows of the first grouped list and returns the button at the side of the match.
    // A missing row throws, as does an accessory of another type, because the cast is to a
    // reference.
    platform::ToggleButton& buttonOf(std::string_view input) {
        for (const auto& row : findAll<platform::GroupedList>().at(0)->itemRenderers()) {
            if (row->label() == input) {
                return dynamic_cast<platform::ToggleButton&>(*row->accessory());
            }
        }
        throw platform::Error("No such row.");
    }

    std::shared_ptr<GameInputRecord> record;
};

TEST_F(GamePadSetupTest, TheSettingsRowWaitsForARealInputUntilItIsPutOff) {
    const platform::Value::List rows{platform::create<GamePadSettingListItemData>()};
    platform::create<BaseSettingResponseBox>(nullptr, OptionalDesigner(), "",
                                             platform::create<platform::ListCollection>(rows))
        ->show();
    frame();
    tapButton("Set up");
    tapButton("Later");
    // The row was put off, so even a full push must open nothing. The check for an empty list
    // below covers this too.
    move("AXIS_0", 1);
    tapButton("Set up");
    move("AXIS_0", 0.19);
    EXPECT_TRUE(findAll<GamePadSetupResponseBox>().empty());
    // The sign does not matter, only the strength: 0.19 was too weak. After this push and the next
    // there must be exactly one box, not one for each.
    move("AXIS_0", -0.2);
    move("AXIS_0", -1);
    EXPECT_EQ(findAll<GamePadSetupResponseBox>().size(), 1U);
    EXPECT_FALSE(shows("Later"));
}

TEST_F(GamePadSetupTest, OnlyAnArmedRowTakesAControlOfItsOwnDevice) {
    // A copy, not a reference; otherwise the comparison after Cancel would compare the store with
    // itself.
    const auto stored = testHost.records.stored;
    open();
    tap(buttonOf("L1"));
    EXPECT_TRUE(shows("(Press Key)"));
    tap(buttonOf("L1"));
    EXPECT_FALSE(shows("(Press Key)"));
    // The second tap has disarmed the row, so this press must go nowhere.
    move("BUTTON_9", 1);
    tap(buttonOf("L1"));
    move("BUTTON_10", 1, "other");
    EXPECT_EQ(buttonOf("L1").label(), "BUTTON_13");

    move("BUTTON_14", 1);
    EXPECT_EQ(buttonOf("L1").label(), "BUTTON_14");
    // BUTTON_14 now belongs to L1, which leaves R1 with a label of one space.
    EXPECT_EQ(buttonOf("R1").label(), " ");
    tapButton("Cancel");
    EXPECT_EQ(testHost.records.stored, stored);
}

TEST_F(GamePadSetupTest, SavingKeepsInversionsSharedControlsAndTheName) {
    open();
    buttonOf("L Axis X").trigger();
    // A push of 0.4 is too weak for an armed row, while 0.6 is taken. AXIS_1 therefore keeps its
    // own role and the row stays armed for AXIS_5.
    move("AXIS_1", -0.4);
    move("AXIS_5", -0.6);
    tapButton("Save and Exit");
    // The axis was pushed to the negative side, so it is saved with the inversion flag added to
    // its role.
    EXPECT_EQ(record->getGamePadId("AXIS_5"), GamePad::LEFT_STICK_XAXIS | GamePad::INVERT_AXIS);
    EXPECT_EQ(record->getGamePadId("AXIS_0"), GamePad::EMPTY);
    EXPECT_EQ(record->getGamePadId("AXIS_1"), GamePad::LEFT_STICK_YAXIS);
    // Roles are bit flags, so one control can serve two inputs, and saving must not drop either of
    // them.
    EXPECT_EQ(record->getGamePadId("AXIS_2"), GamePad::BUTTON_L2 | GamePad::BUTTON_R2);
    EXPECT_EQ(record->getProperty(GamePad::DEVICE_NAME, nullptr), GameInputManager::Device_RockCandyMapping_XP);
}

TEST_F(GamePadSetupTest, AnUnusableControllerRaisesAnAlertAndGetsNoRecord) {
    testHost.controllers().plugUnusable(platform::ScriptedControllers::pad("odd", "Wheel"));
    frame();
    EXPECT_TRUE(shows("Game controller: odd Wheel has to setup before usable."));
    EXPECT_THROW(platform::create<GamePadSetupResponseBox>("odd"), platform::Error);
}

} // namespace morvik
