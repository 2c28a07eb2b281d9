#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/host/Controllers.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameInputDevice;

/// An axis or a button. While its device is enabled it dispatches "change", with itself as the data.
class GameInputControl : public EventDispatcher {
public:
    GameInputControl(GameInputDevice& device, ControlInfo info);

    const std::string& id() const { return _info.id; }
    double value() const { return _value; }
    double minValue() const { return _info.minValue; }
    double maxValue() const { return _info.maxValue; }
    /// None once the device is gone.
    GameInputDevice* device() const;

private:
    friend class GameInput;

    void change(double value);

    Ref<GameInputDevice> _device;
    ControlInfo _info;
    double _value = 0;
};

/// A game controller.
class GameInputDevice : public virtual Object {
public:
    static constexpr int MAX_BUFFER_SIZE = 32000;

    explicit GameInputDevice(const ControllerInfo& info);

    const std::string& id() const { return _id; }
    const std::string& name() const { return _name; }

    /// A device starts disabled.
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    /// Milliseconds between samples; 0, since controls report every change as it comes.
    static int sampleInterval() { return 0; }

    const std::vector<std::shared_ptr<GameInputControl>>& controls() const { return _controls; }

private:
    std::string _id;
    std::string _name;
    std::vector<std::shared_ptr<GameInputControl>> _controls;
    bool _isEnabled = false;
};

} // namespace platform
