#pragma once

#include "platform/host/Controllers.h"

#include <string_view>

namespace platform {

/// Controllers that a test plugs in and works. Its events are delivered at once.
class ScriptedControllers : public Controllers {
public:
    /// With "AXIS_0" to "AXIS_5" and "BUTTON_4" to "BUTTON_21".
    static ControllerInfo pad(std::string id, std::string name);

    bool isSupported() override { return isAvailable; }
    std::vector<ControllerInfo> present() override { return _present; }
    void setListener(Listener* listener) override { _listener = listener; }

    void plug(const ControllerInfo& controller);
    void plugUnusable(const ControllerInfo& controller);
    void unplug(const std::string& id);
    void move(const std::string& id, std::string_view controlId, double value);

    bool isAvailable = true;

private:
    std::vector<ControllerInfo> _present;
    Listener* _listener = nullptr;
};

} // namespace platform
