#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

struct ControlInfo {
    /// "AXIS_0", "BUTTON_4".
    std::string id;
    double minValue = 0;
    double maxValue = 1;
};

struct ControllerInfo {
    /// Unique among the controllers present, and the same when the controller comes back.
    std::string id;
    std::string name;
    std::vector<ControlInfo> controls;
};

/// The game controllers that are plugged in.
class Controllers {
public:
    /// Is called between frames.
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void onAdded(const ControllerInfo& controller) = 0;
        virtual void onRemoved(const std::string& id) = 0;
        virtual void onUnusable(const ControllerInfo& controller) = 0;
        virtual void onChanged(const std::string& id, std::size_t control, double value) = 0;
    };

    virtual ~Controllers() = default;

    virtual bool isSupported() = 0;
    virtual std::vector<ControllerInfo> present() = 0;
    /// There is one listener, or none.
    virtual void setListener(Listener* listener) = 0;
};

} // namespace platform
