/*
 * Holds the plugged controllers and reports each change to the listener within the call that makes
 * it. A controller has to be in `_present` before `move` can work it, and the listener is told of
 * a control by its index in the controller's list.
 */
#include "support/ScriptedControllers.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace platform {

ControllerInfo ScriptedControllers::pad(std::string id, std::string name) {
    ControllerInfo controller{std::move(id), std::move(name)};
    for (int axis = 0; axis <= 5; ++axis) {
        controller.controls.push_back({"AXIS_" + std::to_string(axis), -1, 1});
    }
    // The buttons follow the six axes, so "BUTTON_4" has index 6 and "BUTTON_21" index 23.
    for (int button = 4; button <= 21; ++button) {
        controller.controls.push_back({"BUTTON_" + std::to_string(button), 0, 1});
    }
    return controller;
}

void ScriptedControllers::plug(const ControllerInfo& controller) {
    // Added before the listener is told, so that `present` already lists it during `onAdded`.
    _present.push_back(controller);
    if (_listener != nullptr) {
        _listener->onAdded(controller);
    }
}

void ScriptedControllers::plugUnusable(const ControllerInfo& controller) {
    if (_listener != nullptr) {
        // Never enters `_present`, so `move` throws for it.
        _listener->onUnusable(controller);
    }
}

void ScriptedControllers::unplug(const std::string& id) {
    std::erase_if(_present, [&id](const ControllerInfo& controller) { return controller.id == id; });
    if (_listener != nullptr) {
        _listener->onRemoved(id);
    }
}

void ScriptedControllers::move(const std::string& id, std::string_view controlId, double value) {
    const auto controller = std::ranges::find(_present, id, &ControllerInfo::id);
    if (controller == _present.end()) {
        throw Error("No such controller is plugged in.");
    }
    const auto control = std::ranges::find(controller->controls, controlId, &ControlInfo::id);
    if (control == controller->controls.end()) {
        throw Error("The controller has no such control.");
    }
    if (_listener != nullptr) {
        // The value is passed on as given, without a check against the control's range.
        _listener->onChanged(id, static_cast<std::size_t>(control - controller->controls.begin()), value);
    }
}

} // namespace platform
