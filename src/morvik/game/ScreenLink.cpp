/*
 * Passes activation and registry changes on to the screen; activation is skipped once the link
 * points to no screen.
 */
#include "morvik/game/ScreenLink.h"

#include "morvik/display/screens/game/IGameScreen.h"

namespace morvik {

ScreenLink::ScreenLink(IGameScreen& screen) : _screen(&screen) {}

void ScreenLink::setActivated(bool isActivated) {
    if (_screen) {
        _screen->setActivated(isActivated);
    }
}

void ScreenLink::setRegistry(IRegistry* registry) {
    _screen->setRegistry(registry);
}

} // namespace morvik
