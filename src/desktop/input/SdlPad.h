#pragma once

#include "desktop/Handle.h"
#include "platform/core/Callback.h"
#include "platform/host/Controllers.h"

#include <SDL.h>

#include <vector>

namespace desktop {

/// One open controller. Any that SDL knows is presented in the standard layout, under the name that the layout
/// goes by; another keeps its own name, and its axes, buttons and hats as they come.
class SdlPad {
public:
    static constexpr const char* STANDARD_NAME = "Xbox 360 Controller (XInput STANDARD GAMEPAD)";

    SdlPad(int deviceIndex, std::string id);

    bool isUsable() const { return !_readers.empty(); }
    SDL_JoystickID instanceId() const { return _instanceId; }
    const platform::ControllerInfo& info() const { return _info; }

    /// Tells the listener that `listener` points at of each control that changed. The pointer is read anew before
    /// each change, because a listener may let go of itself, or of the service behind it, when it hears one.
    void reportChanges(platform::Controllers::Listener* const& listener);

private:
    void describeStandardLayout();
    void describeOwnLayout();
    void addAxis(platform::Callback<double()> read);
    void addButton(platform::Callback<double()> read);

    SDL_JoystickID _instanceId;
    Handle<SDL_Joystick, SDL_JoystickClose> _joystick;
    Handle<SDL_GameController, SDL_GameControllerClose> _controller;
    platform::ControllerInfo _info;
    std::vector<platform::Callback<double()>> _readers; // one for each control
    std::vector<double> _values;
};

} // namespace desktop
