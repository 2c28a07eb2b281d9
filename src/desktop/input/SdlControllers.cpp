/*
 * Keeps a list of open controllers in step with SDL's device events and tells the listener of
 * changes. The first `isSupported`, which `present` also calls, starts the subsystem and adds what
 * is already connected; from then on `handle` must receive the events.
 */
#include "desktop/input/SdlControllers.h"

#include <algorithm>
#include <array>

namespace desktop {

bool SdlControllers::isSupported() {
    // A failed start stays in the optional too, so it is tried only once.
    if (!_subsystem) {
        _subsystem.emplace(SDL_INIT_GAMECONTROLLER);
        for (int index = 0; *_subsystem && index < SDL_NumJoysticks(); ++index) {
            add(index);
        }
    }
    return static_cast<bool>(*_subsystem);
}

std::vector<platform::ControllerInfo> SdlControllers::present() {
    std::vector<platform::ControllerInfo> controllers;
    if (isSupported()) {
        for (const SdlPad& pad : _pads) {
            controllers.push_back(pad.info());
        }
    }
    return controllers;
}

void SdlControllers::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYDEVICEADDED:
        // For an added device `which` is a device index; for a removed one it is an instance id.
        add(event.jdevice.which);
        break;
    case SDL_JOYDEVICEREMOVED:
        if (const auto pad = find(event.jdevice.which); pad != _pads.end()) {
            // Copied because erasing destroys the pad's own. The pad is gone before the listener
            // hears, so `present` no longer lists it.
            const std::string id = pad->info().id;
            _pads.erase(pad);
            if (_listener != nullptr) {
                _listener->onRemoved(id);
            }
        }
        break;
    case SDL_JOYAXISMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        // Only the device events handled here add and remove pads; a listener cannot reach them.
        for (SdlPad& pad : _pads) {
            pad.reportChanges(_listener);
        }
        break;
    default:
        break;
    }
}

void SdlControllers::add(int deviceIndex) {
    // Those that were there at the start are announced again by SDL.
    if (find(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != _pads.end()) {
        return;
    }
    // A pad that proves unusable is not listed, and closes at the end of this call.
    SdlPad pad(deviceIndex, unusedId(deviceIndex));
    if (pad.isUsable()) {
        _pads.push_back(std::move(pad));
        if (_listener != nullptr) {
            _listener->onAdded(_pads.back().info());
        }
    } else if (_listener != nullptr) {
        _listener->onUnusable(pad.info());
    }
}

std::string SdlControllers::unusedId(int deviceIndex) const {
    std::array<char, 2 * sizeof(SDL_JoystickGUID) + 1> model{};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), model.data(), static_cast<int>(model.size()));
    // Two pads of one model end in -1 and -2. Once the first is removed, -1 is free for the next.
    for (int number = 1;; ++number) {
        std::string id = std::string(model.data()) + "-" + std::to_string(number);
        if (std::ranges::none_of(_pads, [&id](const SdlPad& pad) { return pad.info().id == id; })) {
            return id;
        }
    }
}

std::list<SdlPad>::iterator SdlControllers::find(SDL_JoystickID instanceId) {
    return std::ranges::find(_pads, instanceId, &SdlPad::instanceId);
}

} // namespace desktop
