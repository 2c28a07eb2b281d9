#pragma once

#include "morvik/data/input/GameInputRecord.h"
#include "platform/core/EventDispatcher.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class GameInputDevice;
} // namespace platform

namespace morvik {

class BaseGameInputMapping;

/// Enables and announces every game controller, and gives it a record, filled from a default map where its name
/// is known. It dispatches "change" for every control that moves, with the `GameInputControl` as the data.
/// Once created it needs no other owner.
class GameInputManager : public platform::EventDispatcher {
public:
    // The data of both is the `GameInputDevice`.
    /// Sent before the device is set up.
    static constexpr std::string_view DEVICE_ADDED = "deviceAdded";
    static constexpr std::string_view DEVICE_REMOVED = "deviceRemoved";

    static constexpr std::string_view Device_XBOX360_WIN7 = "Xbox 360 Controller (XInput STANDARD GAMEPAD)";
    static constexpr std::string_view Device_XBOX360_WIN8 = "Microsoft X-Box 360 pad";
    static constexpr std::string_view Device_XBOX360_OSX_10_9_1 =
        "Xbox 360 Controller (STANDARD GAMEPAD Vendor: 028e Product: 045e)";
    static constexpr std::string_view Device_RockCandyMapping_XP = "Rock Candy Gamepad for Xbox 360 (Wired)";
    static constexpr std::string_view Device_PS4 = "Wireless Controller";

    /// Made on first use, unless one has been created.
    static GameInputManager& currentManager();

    static bool hasEnabledController();
    /// The ids of the devices present.
    static std::vector<std::string> deviceNames();
    /// None unless the name is exactly one of the known ones.
    static const BaseGameInputMapping* getMapping(std::string_view deviceName);

    /// A second manager is an error. The icon goes on the notifications.
    explicit GameInputManager(std::shared_ptr<platform::DisplayObject> controllerIcon = nullptr, bool isDebug = false);

    const std::shared_ptr<platform::DisplayObject>& controllerIcon() const { return _controllerIcon; }
    /// None for a device that has not been added in this run.
    std::shared_ptr<GameInputRecord> getRecord(std::string_view id) const;

protected:
    void onCreated() override;

private:
    void deviceAddedHandler(platform::Event& event);
    void deviceRemovedHandler(platform::Event& event);
    void controlChangeHandler(platform::Event& event);

    void addDevice(platform::GameInputDevice& device);
    void pushNotification(std::string_view message) const;

    std::shared_ptr<platform::DisplayObject> _controllerIcon;
    std::map<std::string, std::shared_ptr<GameInputRecord>, std::less<>> _records;
    bool _isDebug;
};

} // namespace morvik
