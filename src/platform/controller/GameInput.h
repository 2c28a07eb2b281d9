#pragma once

#include "platform/controller/GameInputDevice.h"

#include <memory>
#include <vector>

namespace platform {

/// The game-controller service. The data of each of its events is the `GameInputDevice`.
class GameInput : public EventDispatcher, private Controllers::Listener {
public:
    static constexpr std::string_view DEVICE_ADDED = "deviceAdded";
    static constexpr std::string_view DEVICE_REMOVED = "deviceRemoved";
    static constexpr std::string_view DEVICE_UNUSABLE = "deviceUnusable";

    /// Made on first use. The devices present by then are listed without an event.
    static GameInput& instance();

    explicit GameInput(Controllers& controllers);
    ~GameInput() override;

    bool isSupported() const { return _controllers.isSupported(); }
    const std::vector<std::shared_ptr<GameInputDevice>>& devices() const { return _devices; }

private:
    // The host's calls are entries into the application. Each opens a release scope, and one that comes after the
    // service was released does nothing, though the host has not yet been told to stop.
    void onAdded(const ControllerInfo& controller) override;
    void onRemoved(const std::string& id) override;
    void onUnusable(const ControllerInfo& controller) override;
    void onChanged(const std::string& id, std::size_t control, double value) override;

    std::shared_ptr<GameInputDevice> find(const std::string& id) const;
    void announce(std::string_view type, const std::shared_ptr<GameInputDevice>& device);

    Controllers& _controllers;
    std::vector<std::shared_ptr<GameInputDevice>> _devices;
    Lifeline _life;
};

} // namespace platform
