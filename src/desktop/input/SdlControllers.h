#pragma once

#include "desktop/SdlSubsystem.h"
#include "desktop/input/SdlPad.h"

#include <list>
#include <optional>

namespace desktop {

/// Looking for controllers takes time, so it starts only when the application first asks about them.
class SdlControllers : public platform::Controllers {
public:
    bool isSupported() override;
    std::vector<platform::ControllerInfo> present() override;
    void setListener(Listener* listener) override { _listener = listener; }

    /// Passes over what does not concern controllers.
    void handle(const SDL_Event& event);

private:
    void add(int deviceIndex);
    std::string unusedId(int deviceIndex) const;
    std::list<SdlPad>::iterator find(SDL_JoystickID instanceId);

    std::optional<SdlSubsystem> _subsystem;
    std::list<SdlPad> _pads;
    Listener* _listener = nullptr;
};

} // namespace desktop
