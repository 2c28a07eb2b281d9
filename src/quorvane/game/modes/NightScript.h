#pragma once

#include "quorvane/game/modes/NoTransitionScript.h"

namespace quorvane {

/// "Never Sunrise": shots without end, for a keeper who starts in his third form.
class NightScript : public NoTransitionScript {
public:
    explicit NightScript(morvik::IGameScreen& gameScreen, morvik::ScriptOptions options = {});

    void init() override;
    void nextCourtScene(bool isInit) override;
    platform::TexturePtr textureNewspaper() const override;
    std::string shareMessage() const override { return survivalMessage("at night"); }

protected:
    void onCreated() override;
};

} // namespace quorvane
