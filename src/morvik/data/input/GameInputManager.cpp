/*
 * Keeps the one manager that stands between the platform's game controllers and the rest of the
 * program. `onCreated` publishes the manager, listens to the platform and takes in the devices
 * already present; later ones come through `deviceAddedHandler`. Both ways lead to `addDevice`,
 * which enables the device, listens to its controls, stores a record under its id and notifies the
 * player. Control changes are passed on unmapped, and a listener can look up their meaning through
 * `getRecord`.
 */
#include "morvik/data/input/GameInputManager.h"

#include "morvik/constants/GamePad.h"
#include "morvik/data/input/GameInputMappings.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/notification/Notification.h"
#include "morvik/display/managers/NotificationManager.h"
#include "platform/controller/GameInput.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"

#include <fmt/core.h>

#include <algorithm>

namespace morvik {
namespace {

// Filled by `onCreated` and read by `currentManager`; the constructor only tests it.
platform::Global<std::shared_ptr<GameInputManager>> currentGameInputManager;

/// Leaves a record that belongs to `deviceName`, and tells whether it is one that the player can use as it is.
bool prepareRecord(GameInputRecord& record, const std::string& deviceName) {
    // A record may hold a map stored for another device under the same id. One without a name
    // reads as "unknown" and is cleared too, unless the device is called just that.
    if (record.hasRecord() && record.getProperty(GamePad::DEVICE_NAME, "unknown") != deviceName) {
        record.clear();
    }
    if (record.hasRecord()) {
        return true;
    }
    const BaseGameInputMapping* mapping = GameInputManager::getMapping(deviceName);
    if (mapping) {
        mapping->writeTo(record);
    }
    // Written for unknown devices as well. Without the name, the check at the top would clear a
    // filled record the next time.
    record.setProperty(GamePad::DEVICE_NAME, deviceName);
    return mapping != nullptr;
}

void logAddedDevice(const platform::GameInputDevice& device) {
    platform::logLine("[Morvik] Added game controller: ", device.id(), device.name(), "Enabled:", device.isEnabled(),
                      "numControls:", device.controls().size(),
                      "sampleInterval:", platform::GameInputDevice::sampleInterval(),
                      "MAX_BUFFER" + std::to_string(platform::GameInputDevice::MAX_BUFFER_SIZE), "(Total",
                      platform::GameInput::instance().devices().size(), "Devices)");
}

// Needs nothing from the manager, so it is a plain function; the manager is only named as the
// listener when it is registered.
void alertUnusableDevice(platform::Event& event) {
    const auto device = event.data().object<platform::GameInputDevice>();
    GUIUtil::createAlert(
        fmt::format("Game controller: {} {} has to setup before usable.", device->id(), device->name()),
        "Unknown Controller", {{"All Right"}});
}

} // namespace

// Relies on `onCreated` having filled the global by the time `create` returns, since the last line
// dereferences it.
GameInputManager& GameInputManager::currentManager() {
    if (!*currentGameInputManager) {
        platform::create<GameInputManager>();
    }
    return **currentGameInputManager;
}

// Asks the platform's device list and not `_records`, where removed devices keep their entries.
bool GameInputManager::hasEnabledController() {
    return std::ranges::any_of(platform::GameInput::instance().devices(), &platform::GameInputDevice::isEnabled);
}

std::vector<std::string> GameInputManager::deviceNames() {
    std::vector<std::string> ids;
    for (const auto& device : platform::GameInput::instance().devices()) {
        ids.push_back(device->id());
    }
    return ids;
}

// The mappings are static, so the pointers in the table and those given out stay valid between
// calls. Three names share the Xbox 360 map; "Wireless Controller" leads to the PS4 one.
const BaseGameInputMapping* GameInputManager::getMapping(std::string_view deviceName) {
    static const XBox360Mapping XBOX360;
    static const RockCandyMapping_XP ROCK_CANDY;
    static const PS4Mapping PS4;
    static const std::map<std::string_view, const BaseGameInputMapping*> MAPPINGS{
        {Device_XBOX360_WIN7, &XBOX360},
        {Device_XBOX360_WIN8, &XBOX360},
        {Device_XBOX360_OSX_10_9_1, &XBOX360},
        {Device_RockCandyMapping_XP, &ROCK_CANDY},
        {Device_PS4, &PS4},
    };
    const auto found = MAPPINGS.find(deviceName);
    return found != MAPPINGS.end() ? found->second : nullptr;
}

GameInputManager::GameInputManager(std::shared_ptr<platform::DisplayObject> controllerIcon, bool isDebug)
    : _controllerIcon(std::move(controllerIcon)), _isDebug(isDebug) {
    if (*currentGameInputManager) {
        throw platform::Error("Game Input Manager should be unique");
    }
}

void GameInputManager::onCreated() {
    // Comes before the support test, so that `currentManager` has a manager to return even where
    // game input is not supported.
    currentGameInputManager = platform::shared(this);
    platform::GameInput& gameInput = platform::GameInput::instance();
    if (!gameInput.isSupported()) {
        platform::logLine("[WARNING] Game Input Manager is not supported.");
        return;
    }
    gameInput.addEventListener(platform::GameInput::DEVICE_ADDED, this, &GameInputManager::deviceAddedHandler);
    gameInput.addEventListener(platform::GameInput::DEVICE_REMOVED, this, &GameInputManager::deviceRemovedHandler);
    gameInput.addEventListener(platform::GameInput::DEVICE_UNUSABLE, this, alertUnusableDevice);
    // Devices that were present before the manager get no DEVICE_ADDED event from it, only the
    // setup and the notification.
    for (const auto& device : gameInput.devices()) {
        addDevice(*device);
    }
}

// Null for an unknown id. A removed device still has its record here.
std::shared_ptr<GameInputRecord> GameInputManager::getRecord(std::string_view id) const {
    const auto found = _records.find(id);
    return found != _records.end() ? found->second : nullptr;
}

void GameInputManager::deviceAddedHandler(platform::Event& event) {
    // Goes out before `addDevice`, so during this event `getRecord` gives null for a new id, or
    // the earlier record for a device that has returned.
    dispatchEventWith(DEVICE_ADDED, false, event.data());
    addDevice(*event.data().object<platform::GameInputDevice>());
}

void GameInputManager::deviceRemovedHandler(platform::Event& event) {
    dispatchEventWith(DEVICE_REMOVED, false, event.data());
    if (_isDebug) {
        platform::logLine("[Morvik] Removed game controller.");
    }
}

void GameInputManager::controlChangeHandler(platform::Event& event) {
    dispatchEventWith(platform::Event::CHANGE, false, event.data());
    if (_isDebug) {
        const auto control = event.data().object<platform::GameInputControl>();
        platform::logLine(control->id(), ":", control->value(),
                          fmt::format("({} .. {})", platform::numberToText(control->minValue()),
                                      platform::numberToText(control->maxValue())));
    }
}

void GameInputManager::addDevice(platform::GameInputDevice& device) {
    device.setEnabled(true);
    for (const auto& control : device.controls()) {
        control->addEventListener(platform::Event::CHANGE, this, &GameInputManager::controlChangeHandler);
    }
    // A device that returns gets a new record object, which replaces the entry; a pointer taken
    // from `getRecord` earlier still refers to the old one.
    const auto record = std::make_shared<GameInputRecord>(device.id());
    _records[device.id()] = record;

    // The record is filled while the argument is worked out, so this happens even when there is no
    // notification manager to show the message.
    pushNotification(prepareRecord(*record, device.name()) ? "Controller detected!\nMay use the controller to play! :D"
                                                           : "Unknown controller detected.\n(Setup in \"Option\".)");
    if (_isDebug) {
        logAddedDevice(device);
    }
}

// Without a notification manager the message is dropped and only a warning is logged.
void GameInputManager::pushNotification(std::string_view message) const {
    if (NotificationManager* notifications = NotificationManager::CurrentManager()) {
        notifications->push(platform::create<Notification>(message, _controllerIcon));
    } else {
        platform::logLine("[WARNING] Notification Manager not declare.");
    }
}

} // namespace morvik
