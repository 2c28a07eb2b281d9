/*
 * Opens the setup box of whichever controller the player touches first. A press of the row's
 * button starts listening to the input manager and shows an alert; the first control that moves
 * far enough ends the wait and names the device. The wait also ends with "Later" in the alert.
 * Both ways go through stopWaiting(), which drops the listener and the reference to the alert
 * together.
 */
#include "morvik/data/renderers/settings/GamePadSettingListItemData.h"

#include "morvik/data/input/GameInputManager.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/responses/settings/GamePadSetupResponseBox.h"
#include "platform/controller/GameInputDevice.h"
#include "platform/core/Log.h"

#include <cmath>

namespace morvik {
namespace {

/// A stick at rest drifts by less than this.
constexpr double WAKING_CONTROL_VALUE = 0.2;

} // namespace

// There is no record, so value() is null and saveSetting() does nothing.
GamePadSettingListItemData::GamePadSettingListItemData(platform::TexturePtr texture, std::string_view label,
                                                       std::string_view accessoryPropertyName)
    : BaseSettingListItemData(nullptr, std::move(texture), label, accessoryPropertyName) {}

platform::DisplayObjectPtr GamePadSettingListItemData::defaultAccessoryFactory(IListItemData& /*item*/) {
    return GUIUtil::createGUIButton(nullptr, "Set up");
}

void GamePadSettingListItemData::onEvent(std::string_view type, platform::DisplayObject& /*itemRenderer*/,
                                         platform::DisplayObject& accessory) {
    if (type != platform::Event::TRIGGERED || !dynamic_cast<platform::Button*>(&accessory)) {
        return;
    }
    GameInputManager::currentManager().addEventListener(platform::Event::CHANGE, this,
                                                        &GamePadSettingListItemData::controlChangeHandler);
    _alert = GUIUtil::createAlert("Press any controller button...", "Controller Setup",
                                  {{"Later", {this, &GamePadSettingListItemData::stopWaiting}}});
}

void GamePadSettingListItemData::controlChangeHandler(platform::Event& event) {
    try {
        const auto control = event.data().object<platform::GameInputControl>();
        if (!control || !control->device()) {
            throw platform::Error("The control cannot be read.");
        }
        // The sign is dropped because an axis can go either way: -0.6 counts as 0.6 and wakes the
        // setup, while 0.1 leaves the row waiting.
        if (std::abs(control->value()) < WAKING_CONTROL_VALUE) {
            return;
        }
        if (_alert) {
            _alert->removeFromParent(true);
        }
        // Ends the wait before the box is shown, so that further input from the same controller
        // does not open a second one.
        stopWaiting();
        platform::create<GamePadSetupResponseBox>(control->device()->id())->show();
    } catch (const platform::Error& error) {
        // An error from an unreadable control comes before stopWaiting(), so the row goes on
        // waiting for the next change.
        platform::logLine("[WARNING]", error.what());
    }
}

void GamePadSettingListItemData::stopWaiting() {
    GameInputManager::currentManager().removeEventListenersOf(*this);
    _alert = nullptr;
}

} // namespace morvik
