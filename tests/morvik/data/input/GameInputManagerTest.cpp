/*
 * Drives the input manager through scripted controllers and checks the records it hands out for
 * them. Plugging a device makes the manager pick a control map by the device's name, and the
 * record found under the device's id then answers for its controls. Changes to a map are expected
 * to outlast a restart, and device events to be repeated by the manager.
 */
#include "morvik/constants/GamePad.h"
#include "morvik/data/input/GameInputManager.h"
#include "support/RuntimeTest.h"

namespace morvik {

class GameInputManagerTest : public platform::RuntimeTest {
protected:
    /// Plugs the device "pad:1" in afresh, under that name.
    std::shared_ptr<GameInputRecord> plug(std::string_view name) {
        // Frees the id first, so the same device can come back under another name. On a test's
        // first call there is nothing to unplug.
        testHost.controllers().unplug("pad:1");
        testHost.controllers().plug(platform::ScriptedControllers::pad("pad:1", std::string(name)));
        return GameInputManager::currentManager().getRecord("pad:1");
    }
};

TEST_F(GameInputManagerTest, AMapIsChosenByExactName) {
    struct Case {
        std::string_view name, leftTrigger, rightTrigger;
    };
    // Only the first entry spells out Case, and the others take their type from it. The last two
    // names match no map, so both triggers give a single space. One map has both triggers on
    // AXIS_2.
    for (const Case& c : {Case{GameInputManager::Device_XBOX360_WIN8, "BUTTON_10", "BUTTON_11"},
                          {GameInputManager::Device_RockCandyMapping_XP, "AXIS_2", "AXIS_2"},
                          {GameInputManager::Device_PS4, "AXIS_3", "AXIS_4"},
                          {"wireless controller", " ", " "},
                          {"16384", " ", " "}}) {
        const auto record = plug(c.name);
        EXPECT_EQ(record->getControlId(GamePad::BUTTON_L2), c.leftTrigger) << c.name;
        EXPECT_EQ(record->getControlId(GamePad::BUTTON_R2), c.rightTrigger) << c.name;
        EXPECT_EQ(record->getProperty(GamePad::DEVICE_NAME, nullptr), c.name);
    }
    EXPECT_TRUE(hasLogged("[WARNING] Notification Manager not declare."));
}

TEST_F(GameInputManagerTest, ARewrittenMapSurvivesARestart) {
    auto record = plug(GameInputManager::Device_PS4);
    // The target control and the inversion flag share one number, joined by a bitwise or.
    record->setProperty("AXIS_0", GamePad::LEFT_STICK_XAXIS | GamePad::INVERT_AXIS);
    // The flag is set on a button here, and is expected not to count: after the restart only the
    // axis reads as inverted.
    record->setProperty("BUTTON_11", GamePad::BUTTON_A | GamePad::INVERT_AXIS);
    restart();
    // Fetched again, because the earlier record belongs to the run before the restart.
    record = plug(GameInputManager::Device_PS4);
    EXPECT_TRUE(record->isInverted("AXIS_0"));
    EXPECT_FALSE(record->isInverted("AXIS_1"));
    EXPECT_FALSE(record->isInverted("BUTTON_11"));
}

TEST_F(GameInputManagerTest, RepeatsTheEventsOfEveryDevice) {
    GameInputManager& manager = GameInputManager::currentManager();
    std::vector<std::string_view> heard;
    for (const auto type :
         {GameInputManager::DEVICE_ADDED, platform::Event::CHANGE, GameInputManager::DEVICE_REMOVED}) {
        manager.addEventListener(type, [&heard, type] { heard.push_back(type); });
    }
    // A name without a map of its own still counts as an enabled controller and has its events
    // repeated.
    plug("Unheard of");
    EXPECT_TRUE(GameInputManager::hasEnabledController());
    testHost.controllers().move("pad:1", "AXIS_0", 1);
    testHost.controllers().unplug("pad:1");
    EXPECT_EQ(heard, (std::vector<std::string_view>{"deviceAdded", "change", "deviceRemoved"}));
    EXPECT_THROW(platform::create<GameInputManager>(), platform::Error);
}

} // namespace morvik
