/*
 * Drives scripted controllers through GameInput and notes what its listeners hear in one list, so
 * the order of the events is checked along with their content. The pad plugged in before the
 * listeners exist is found in the device list instead of being announced.
 */
#include "platform/controller/GameInput.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using GameInputServiceTest = RuntimeTest;

TEST_F(GameInputServiceTest, FollowsTheDevicesAndReportsOnlyEnabledOnes) {
    ScriptedControllers& pads = testHost.controllers();
    pads.plug(ScriptedControllers::pad("early", "Pad"));
    GameInput& input = GameInput::instance();

    std::vector<std::string> heard;
    for (const auto type : {GameInput::DEVICE_ADDED, GameInput::DEVICE_REMOVED, GameInput::DEVICE_UNUSABLE}) {
        input.addEventListener(type, [&](const Event& event) {
            heard.push_back(std::string(event.type()) + " " + event.data().object<GameInputDevice>()->id());
        });
    }
    const auto early = input.devices().at(0);
    early->controls().at(1)->addEventListener(Event::CHANGE, [&](const Event& event) {
        const auto control = event.data().object<GameInputControl>();
        heard.push_back(control->device()->id() + " " + control->id() + " " + numberToText(control->value()));
    });

    // Not heard, since the device is still disabled here; the move to -0.5 after setEnabled is the
    // first that reaches the control's listener.
    pads.move("early", "AXIS_1", 1);
    early->setEnabled(true);
    pads.move("early", "AXIS_1", -0.5);
    pads.plug(ScriptedControllers::pad("late", "Pad"));
    pads.plugUnusable(ScriptedControllers::pad("odd", "Pad"));
    pads.unplug("early");

    // A device that cannot be used is announced but does not join the list, which holds just
    // "late" in the end.
    EXPECT_EQ(heard, (std::vector<std::string>{"early AXIS_1 -0.5", "deviceAdded late", "deviceUnusable odd",
                                               "deviceRemoved early"}));
    ASSERT_EQ(input.devices().size(), 1U);
    EXPECT_EQ(input.devices()[0]->id(), "late");
}

} // namespace
} // namespace platform
