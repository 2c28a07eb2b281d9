#pragma once

#include "quorvane/game/modes/NoTransitionScript.h"

namespace quorvane {

/// "Never Sunset": footballs without end. Goals are forgiven every second day, and the keeper grows every sixth.
class DayScript : public NoTransitionScript {
public:
    explicit DayScript(morvik::IGameScreen& gameScreen, morvik::ScriptOptions options = {});

    void nextCourtScene(bool isInit) override;
    platform::TexturePtr textureNewspaper() const override;
    std::string shareMessage() const override { return survivalMessage("in day time"); }
};

} // namespace quorvane
