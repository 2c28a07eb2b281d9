/*
 * Attaches virtual SDL joysticks and checks what SdlControllers tells its listener, and what a
 * GameInput on top of it passes on. SDL queues the attachments and changes as events, and nothing
 * is told until those are polled and handed to handle(). The fixture is itself the listener and
 * turns each call into a text. A separate test covers a service that is released from within its
 * own handler.
 */
#include "desktop/input/SdlControllers.h"
#include "platform/controller/GameInput.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace desktop {
namespace {

class SdlControllersTest : public testing::Test, private platform::Controllers::Listener {
protected:
    using Texts = std::vector<std::string>;

    SdlControllersTest() {
        // No window of this process has the focus, and without this hint SDL drops the changes of
        // a joystick in the background.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        controllers.present();
        controllers.setListener(this);
    }

    // Hands over all waiting events, then returns what was heard since the last call and empties
    // the list, so that each expectation sees only its own changes.
    Texts pump() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            controllers.handle(event);
        }
        return std::exchange(_heard, {});
    }

    SdlControllers controllers;
    std::map<std::string, platform::ControllerInfo> added;

private:
    void onAdded(const platform::ControllerInfo& controller) override {
        // Two controllers with the same id would share one entry here, so the size of the map
        // shows whether ids differ.
        added[controller.id] = controller;
        _heard.push_back(fmt::format("added with {}", controller.controls.size()));
    }
    void onRemoved(const std::string& id) override { _heard.emplace_back(added.contains(id) ? "removed" : "?"); }
    void onUnusable(const platform::ControllerInfo& /*controller*/) override { _heard.emplace_back("unusable"); }
    void onChanged(const std::string& id, std::size_t control, double value) override {
        // Looks the control up by its index in the list given when the controller was added. at()
        // throws for an unknown id or index.
        _heard.push_back(fmt::format("{} {}", added.at(id).controls.at(control).id, value));
    }

    Texts _heard;
};

TEST_F(SdlControllersTest, AKnownPadHasTheStandardLayout) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_EQ(pump().at(0), "added with 20");
    // SDL finds only opened joysticks by instance id, so the pump above must come first: handling
    // the added event opens the pad.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    // The ids follow the layout's numbering, not SDL's, in which A is button 0 and up is button
    // 11. The axis minimum of -32768 becomes exactly -1.
    EXPECT_EQ(pump(), (Texts{"AXIS_1 -1", "BUTTON_4 1", "BUTTON_16 1"}));

    SDL_JoystickDetachVirtual(index);
    EXPECT_EQ(pump().back(), "removed");
}

TEST_F(SdlControllersTest, TwinsOfAnUnknownModelKeepTheirOwnLayoutAndIds) {
    SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 3, 1);
    SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 3, 1);
    // Two axes, three buttons and four directions of the one hat make 9 controls.
    EXPECT_EQ(pump(), (Texts{"added with 9", "added with 9"}));
    EXPECT_EQ(added.size(), 2U);
}

// A service whose "change" handler releases it hears no more changes of the event that told it, whether the host
// calls it outside a release scope, and so it is freed at once, or inside one, and so it keeps its memory meanwhile.
TEST(SdlControllersReleaseTest, AServiceThatLetsGoOfItselfHearsNoMoreOfTheSameEvent) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    for (const bool isInScope : {false, true}) {
        SCOPED_TRACE(isInScope ? "in a scope" : "alone");
        SdlControllers controllers;
        controllers.present();
        auto input = platform::create<platform::GameInput>(controllers);
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            controllers.handle(event);
        }
        ASSERT_EQ(input->devices().size(), 1U);
        // This shared pointer keeps the device and its controls alive after the handler has
        // released the service.
        const std::shared_ptr<platform::GameInputDevice> pad = input->devices()[0];
        pad->setEnabled(true);
        int heard = 0;
        for (const auto& control : pad->controls()) {
            control->addEventListener(platform::Event::CHANGE, [&] {
                ++heard;
                input.reset();
            });
        }

        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        // Both axes move before anything is polled, so two changes are waiting. The first releases
        // the service; if the second were still passed on, heard would be 2.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX);
        {
            // When engaged, the scope lasts over the whole polling loop and ends with this block,
            // before the count is checked.
            std::optional<platform::ReleaseScope> scope;
            if (isInScope) {
                scope.emplace();
            }
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
                controllers.handle(event);
            }
        }
        EXPECT_EQ(heard, 1);
        // Without this the next round would find two pads, and its check for one device would
        // fail.
        SDL_JoystickDetachVirtual(index);
    }
}

} // namespace
} // namespace desktop
