#pragma once

#include "morvik/display/screens/BaseScreen.h"
#include "morvik/display/screens/game/IGameScreen.h"

#include <memory>
#include <string_view>
#include <vector>

namespace morvik {

/// One screen serves every game: `destroy` empties it, and the next script's `init` brings it back to life.
/// It hides the theme's menu background while it is shown.
class BaseGameScreen : public BaseScreen, public IGameScreen {
public:
    explicit BaseGameScreen(std::string_view name, std::shared_ptr<ICamera> camera = nullptr);

    bool isInited() const override { return _isInited; }
    bool isActivated() const override { return _isActivated; }
    void setActivated(bool isActivated) override { _isActivated = isActivated; }
    /// True from `destroy` until the next `init`.
    bool isDisposed() const override { return _isDestroyed; }
    IRegistry* registry() const override { return _registry.get(); }
    /// Never fails, so that the next script can register the screen.
    void setRegistry(IRegistry* registry) override;

    const std::vector<PlanePtr>& planeList() const override { return _planeList; }
    ICamera* camera() const override { return _camera.get(); }
    IScript* gameScript() const override { return _gameScript.get(); }
    void setGameScript(std::shared_ptr<IScript> script) override;
    void requireNoLiveScript() override;

    PlanePtr removePlane(IBasePlane& plane) override;

    void init() override;
    bool update() override;
    void updateScreen() override;
    void focusCameraImmediately(ICycle* boundary = nullptr) override;
    /// The control's own; the cycle tree never calls it.
    void dispose() override { BaseScreen::dispose(); }
    /// Destroys the planes, disposes the pop-ups and children, and lets go of the script. It may run again.
    bool destroy(bool validateDispose = false) override;

    bool startShowAnimation() override;
    double startHideAnimation() override;

protected:
    ITransitionListener* listener() const override;
    void showPlane(PlanePtr plane, bool touchable) override;
    /// Updates the collision planes or the display planes, and drops the disposed ones of both kinds.
    virtual void updatePlanes(bool forCollisionCheck);

private:
    bool hasActiveCamera() const;

    bool _isInited = false;
    bool _isActivated = true;
    bool _isDestroyed = false;
    std::shared_ptr<ICamera> _camera;
    std::shared_ptr<IScript> _gameScript;
    platform::Ref<IRegistry> _registry;
    std::vector<PlanePtr> _planeList;
};

} // namespace morvik
