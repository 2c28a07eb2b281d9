/*
 * Opens a controller and turns it into a flat row of numbered controls. Each control has a
 * description in `_info`, a reader that fetches its present value and the last value seen, all
 * under the same index. The constructor fills the row from the standard layout or the device's
 * own, and `reportChanges` later compares fresh readings with the stored values.
 */
#include "desktop/input/SdlPad.h"

#include "platform/core/Callback.h"

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

// The lowest position, -32768, would give slightly less than -1 when divided by 32767.
double axisValue(Sint16 position) {
    return std::max(-1.0, static_cast<double>(position) / SDL_JOYSTICK_AXIS_MAX);
}

} // namespace

SdlPad::SdlPad(int deviceIndex, std::string id)
    : _instanceId(SDL_JoystickGetDeviceInstanceID(deviceIndex)), _joystick(SDL_JoystickOpen(deviceIndex)),
      _controller(SDL_IsGameController(deviceIndex) == SDL_TRUE ? SDL_GameControllerOpen(deviceIndex) : nullptr) {
    const char* name = _controller ? STANDARD_NAME : SDL_JoystickNameForIndex(deviceIndex);
    _info = {.id = std::move(id), .name = name != nullptr ? name : ""};
    if (_controller) {
        describeStandardLayout();
    } else if (_joystick) {
        describeOwnLayout();
    }
    // Values start at 0, so a control already held or tilted is reported at the first
    // `reportChanges`.
    _values.resize(_readers.size());
}

void SdlPad::reportChanges(platform::Controllers::Listener* const& listener) {
    // The readers are fixed when the pad is made. Without a listener the changes wait for the next one.
    for (std::size_t control = 0; control < _readers.size() && listener != nullptr; ++control) {
        // The new value is stored before the listener is called, so a change is not reported
        // twice.
        if (const double value = _readers[control](); value != std::exchange(_values[control], value)) {
            listener->onChanged(_info.id, control, value);
        }
    }
}

// The order here fixes the control numbers: sticks 0 to 3, face and shoulder buttons 4 to 9,
// triggers 10 and 11, the rest 12 to 19. The readers capture SDL's pointer and not `this`, because
// the pad is moved into its list after it is made.
void SdlPad::describeStandardLayout() {
    const auto axis = [pad = _controller.get()](SDL_GameControllerAxis which) {
        return [pad, which] { return axisValue(SDL_GameControllerGetAxis(pad, which)); };
    };
    const auto addButtons = [this, pad = _controller.get()](std::initializer_list<SDL_GameControllerButton> buttons) {
        for (const SDL_GameControllerButton which : buttons) {
            addButton([pad, which] { return SDL_GameControllerGetButton(pad, which); });
        }
    };

    for (const SDL_GameControllerAxis stick : {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY,
                                               SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY}) {
        addAxis(axis(stick));
    }
    addButtons({SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
                SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER});
    // Triggers are listed as buttons but read as axes, so they can give values between 0 and 1.
    addButton(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    addButton(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    addButtons({SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_LEFTSTICK,
                SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT});
}

void SdlPad::describeOwnLayout() {
    SDL_Joystick* pad = _joystick.get();
    for (int axis = 0; axis < SDL_JoystickNumAxes(pad); ++axis) {
        addAxis([pad, axis] { return axisValue(SDL_JoystickGetAxis(pad, axis)); });
    }
    for (int hat = 0; hat < SDL_JoystickNumHats(pad); ++hat) {
        // A hat reports a set of bits, so it becomes four buttons, and a diagonal presses two of
        // them at once.
        for (const int direction : {SDL_HAT_UP, SDL_HAT_DOWN, SDL_HAT_LEFT, SDL_HAT_RIGHT}) {
            addButton([pad, hat, direction] { return (SDL_JoystickGetHat(pad, hat) & direction) != 0; });
        }
    }
    for (int button = 0; button < SDL_JoystickNumButtons(pad); ++button) {
        addButton([pad, button] { return SDL_JoystickGetButton(pad, button); });
    }
}

// Axes and buttons are numbered in one row.

void SdlPad::addAxis(platform::Callback<double()> read) {
    // The number is taken before the reader is added, so it equals the index that `reportChanges`
    // passes on. Both rows must grow together.
    _info.controls.push_back({"AXIS_" + std::to_string(_readers.size()), -1, 1});
    _readers.push_back(std::move(read));
}

void SdlPad::addButton(platform::Callback<double()> read) {
    _info.controls.push_back({"BUTTON_" + std::to_string(_readers.size()), 0, 1});
    _readers.push_back(std::move(read));
}

} // namespace desktop
