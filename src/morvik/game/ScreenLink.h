#pragma once

#include "morvik/game/cycle/ICycle.h"
#include "platform/core/Ref.h"

namespace morvik {

class IGameScreen;

/// Stands for the game screen among a script's children. The screen owns the script, so the script cannot own
/// the screen as it does its other children.
class ScreenLink final : public ICycle {
public:
    explicit ScreenLink(IGameScreen& screen);

    bool isActivated() const override { return _screen && _screen->isActivated(); }
    void setActivated(bool isActivated) override;
    bool isInited() const override { return _screen && _screen->isInited(); }
    bool isDisposed() const override { return !_screen || _screen->isDisposed(); }
    IRegistry* registry() const override { return _screen ? _screen->registry() : nullptr; }
    void setRegistry(IRegistry* registry) override;

    void init() override { _screen->init(); }
    bool update() override { return _screen->update(); }
    void dispose() override { _screen->dispose(); }
    bool destroy(bool validateDispose = false) override { return _screen && _screen->destroy(validateDispose); }

private:
    platform::Ref<ICycle> _screen;
};

} // namespace morvik
