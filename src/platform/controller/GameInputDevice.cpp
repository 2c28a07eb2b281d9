/*
 * Builds a device's controls from the host's description, each with a reference back to the
 * device, and dispatches their changes.
 */
#include "platform/controller/GameInputDevice.h"

namespace platform {

GameInputControl::GameInputControl(GameInputDevice& device, ControlInfo info)
    : _device(&device), _info(std::move(info)) {}

GameInputDevice* GameInputControl::device() const {
    return _device.get();
}

// A value that arrives while the device is disabled is dropped, not stored, so value() keeps the
// last accepted one.
void GameInputControl::change(double value) {
    if (_device->isEnabled() && value != _value) {
        _value = value;
        dispatchEventWith(Event::CHANGE, false, shared(this));
    }
}

GameInputDevice::GameInputDevice(const ControllerInfo& info) : _id(info.id), _name(info.name) {
    for (const ControlInfo& control : info.controls) {
        _controls.push_back(create<GameInputControl>(*this, control));
    }
}

} // namespace platform
