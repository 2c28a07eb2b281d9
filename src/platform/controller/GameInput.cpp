/*
 * Turns the host's controller reports into application events, and keeps the list of devices that
 * are present. The host calls the listener functions, which look a device up by its id and then
 * either announce it or pass a new value to one of its controls. The constructor registers the
 * service with the host, and the destructor takes that registration back.
 */
#include "platform/controller/GameInput.h"

#include "platform/core/Global.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace platform {
namespace {

Global<std::shared_ptr<GameInput>> currentGameInput;

} // namespace

GameInput& GameInput::instance() {
    if (!*currentGameInput) {
        currentGameInput = create<GameInput>(host().controllers());
    }
    return **currentGameInput;
}

GameInput::GameInput(Controllers& controllers) : _controllers(controllers), _life(*this) {
    for (const ControllerInfo& controller : controllers.present()) {
        _devices.push_back(create<GameInputDevice>(controller));
    }
    // Listening starts only after the list is filled, so the devices already present are not
    // announced.
    controllers.setListener(this);
}

GameInput::~GameInput() {
    _controllers.setListener(nullptr);
}

void GameInput::onAdded(const ControllerInfo& controller) {
    const ReleaseScope scope;
    if (!_life.isAlive()) {
        return;
    }
    _devices.push_back(create<GameInputDevice>(controller));
    announce(DEVICE_ADDED, _devices.back());
}

void GameInput::onRemoved(const std::string& id) {
    const ReleaseScope scope;
    if (!_life.isAlive()) {
        return;
    }
    if (const auto device = find(id)) {
        // The device leaves the list before handlers run, so they see only what remains; the local
        // pointer keeps it alive for the event.
        std::erase(_devices, device);
        announce(DEVICE_REMOVED, device);
    }
}

void GameInput::onUnusable(const ControllerInfo& controller) {
    const ReleaseScope scope;
    if (!_life.isAlive()) {
        return;
    }
    // An unusable device is announced but never joins the list, so later reports under its id find
    // nothing.
    announce(DEVICE_UNUSABLE, create<GameInputDevice>(controller));
}

void GameInput::onChanged(const std::string& id, std::size_t control, double value) {
    const ReleaseScope scope;
    if (!_life.isAlive()) {
        return;
    }
    // Reports for an unknown device or a control index past the end are dropped.
    if (const auto device = find(id); device && control < device->controls().size()) {
        runHandler([&] { device->controls()[control]->change(value); });
    }
}

std::shared_ptr<GameInputDevice> GameInput::find(const std::string& id) const {
    const auto found = std::ranges::find(_devices, id, &GameInputDevice::id);
    return found == _devices.end() ? nullptr : *found;
}

void GameInput::announce(std::string_view type, const std::shared_ptr<GameInputDevice>& device) {
    runHandler([&] { dispatchEventWith(type, false, device); });
}

} // namespace platform
