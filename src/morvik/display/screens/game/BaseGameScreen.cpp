/*
 * Runs a game's planes and camera in two passes, update for collision planes and updateScreen for
 * display planes, both through updatePlanes. A call to init starts a game and destroy ends it,
 * after which the same object can be initialised again. Planes enter through showPlane and leave
 * through removePlane, which keep the plane list, the child containers and the plane's link to its
 * screen in step. The bound script also serves as the transition listener.
 */
#include "morvik/display/screens/game/BaseGameScreen.h"

#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/game/IScript.h"
#include "morvik/game/cycle/Lists.h"
#include "morvik/game/objects/dimension/cameras/ICamera.h"

#include <utility>

namespace morvik {

namespace {

void showMenuBackground(bool isVisible) {
    const DefaultTheme* theme = DefaultTheme::CurrentTheme();
    if (theme && theme->currentBackground()) {
        theme->currentBackground()->setVisible(isVisible);
    }
}

} // namespace

BaseGameScreen::BaseGameScreen(std::string_view name, std::shared_ptr<ICamera> camera)
    : BaseScreen(name), _camera(std::move(camera)) {
    if (_camera) {
        _camera->init();
    }
}

void BaseGameScreen::setRegistry(IRegistry* registry) {
    _registry = registry;
}

ITransitionListener* BaseGameScreen::listener() const {
    return _gameScript.get();
}

void BaseGameScreen::setGameScript(std::shared_ptr<IScript> script) {
    // Null skips the check, so a script that is still live can be unbound.
    if (script) {
        requireNoLiveScript();
    }
    _gameScript = std::move(script);
}

void BaseGameScreen::requireNoLiveScript() {
    if (_gameScript && !_gameScript->isDisposed()) {
        _gameScript->pauseGame();
        throw platform::Error("Need clear script in the game screen first.");
    }
}

void BaseGameScreen::showPlane(PlanePtr plane, bool touchable) {
    // The former screen may be this one: the plane is then taken out and added again, so it ends
    // up on top and is listed once.
    if (IGameScreen* former = plane->showIn()) {
        former->removePlane(*plane);
    }
    addChild(platform::shared(&plane->container()));
    plane->setShowIn(this);
    plane->container().setTouchable(touchable);
    _planeList.push_back(std::move(plane));
}

PlanePtr BaseGameScreen::removePlane(IBasePlane& plane) {
    IGameScreen* shownIn = plane.showIn();
    if (shownIn != this) {
        return shownIn ? shownIn->removePlane(plane) : nullptr;
    }
    // Keeps the plane alive once the list lets go of it, for the calls below and for the caller.
    PlanePtr owned = platform::shared(&plane);
    if (swapRemoveItem(_planeList, plane)) {
        removeChild(plane.container());
        plane.setShowIn(nullptr);
    }
    return owned;
}

void BaseGameScreen::init() {
    if (_isInited) {
        return;
    }
    _isInited = true;
    _isActivated = true;
    _isDestroyed = false;
    visitBackward(_planeList, [](IBasePlane& plane) { plane.init(); });
}

bool BaseGameScreen::update() {
    if (_camera) {
        _camera->update();
    }
    updatePlanes(true);
    return true;
}

void BaseGameScreen::updateScreen() {
    if (!_isActivated) {
        return;
    }
    updatePlanes(false);
    if (_camera) {
        _camera->applyTargetPosition();
    }
}

void BaseGameScreen::updatePlanes(bool forCollisionCheck) {
    const platform::ReleaseScope scope;
    const bool focuses = !forCollisionCheck && hasActiveCamera();
    // Going backward allows a removal in mid-pass: the last plane fills the gap, and it has been
    // visited already. With planes A, B, C, dropping B leaves A, C, and A is still next.
    visitBackward(_planeList, [&](IBasePlane& plane) {
        if (!plane.isInited()) {
            plane.init();
        }
        if (plane.isDisposed()) {
            removePlane(plane);
        } else if (plane.isActivated()) {
            if (plane.forCollisionCheck() == forCollisionCheck) {
                plane.update();
            }
            // Stands outside the test of kind, so the display pass places active collision planes
            // too.
            if (focuses) {
                _camera->applyFocusOnPlane(plane);
            }
        }
    });
}

void BaseGameScreen::focusCameraImmediately(ICycle* boundary) {
    if (_camera) {
        _camera->applyTargetPosition();
    }
    if (boundary) {
        boundary->update();
    }
    if (_camera) {
        _camera->update();
    }
    if (!hasActiveCamera()) {
        return;
    }
    visitBackward(_planeList, [this](IBasePlane& plane) {
        if (!plane.isInited()) {
            plane.init();
        }
        // Unlike in the display pass, planes that are not activated are placed as well.
        if (!plane.isDisposed()) {
            _camera->applyFocusOnPlane(plane, false);
        }
    });
}

bool BaseGameScreen::hasActiveCamera() const {
    return _camera && _camera->isActivated();
}

bool BaseGameScreen::destroy(bool validateDispose) {
    const platform::ReleaseScope scope;
    _isInited = false;
    _isActivated = false;
    _isDestroyed = true;
    visitBackward(_planeList, [validateDispose](IBasePlane& plane) { plane.destroy(validateDispose); });
    _planeList.clear();
    if (_camera) {
        _camera->init();
    }
    removeAllPopUps(true);
    removeChildren(true);
    // Let go last, since listener() returns the script while pop-ups and children are being
    // removed.
    _gameScript = nullptr;
    return true;
}

bool BaseGameScreen::startShowAnimation() {
    showMenuBackground(false);
    return BaseScreen::startShowAnimation();
}

double BaseGameScreen::startHideAnimation() {
    showMenuBackground(true);
    return BaseScreen::startHideAnimation();
}

} // namespace morvik
