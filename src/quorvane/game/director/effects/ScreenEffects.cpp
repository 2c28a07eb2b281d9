/*
 * Shakes and flashes the whole screen. All shakes run on one timeline that doubles as a lock:
 * while it is active a new shake is refused, and the caller gets false. Flashes have no such lock
 * and reuse two quads, which take the stage's size when this object is built.
 */
#include "quorvane/game/director/effects/ScreenEffects.h"

#include "morvik/display/GfxUtils.h"
#include "morvik/display/screens/game/IGameScreen.h"
#include "platform/display/DisplayEngine.h"
#include "platform/kit/screen/Screen.h"

namespace quorvane {

namespace {

constexpr int JOLT_SHAKES = 2;
constexpr double JOLT_FLASH_DURATION = 0.3;
constexpr double JOLT_FLASH_ALPHA = 0.2;

std::shared_ptr<platform::Quad> createStageQuad(platform::Color color) {
    const platform::Stage& stage = platform::currentStage();
    return platform::create<platform::Quad>(stage.stageWidth(), stage.stageHeight(), color);
}

} // namespace

ScreenEffects::ScreenEffects(morvik::IGameScreen& screen)
    : _screen(&screen), _white(createStageQuad(platform::WHITE)), _red(createStageQuad(0xFF0000)) {}

bool ScreenEffects::shake(int repeats, double force) {
    if (_shakes.isActive()) {
        return false;
    }
    morvik::GfxUtils::shakeDisplayObject(&_shakes, _screen->asScreen(), repeats, 0, force);
    return true;
}

bool ScreenEffects::jolt(bool isDamage, double force, bool withFlash) {
    // A refused shake drops the flash too, so a jolt never flashes on its own.
    if (!shake(JOLT_SHAKES, force)) {
        return false;
    }
    if (withFlash) {
        morvik::GfxUtils::flashScreenWith(*_screen, isDamage ? _red : _white, JOLT_FLASH_DURATION, JOLT_FLASH_ALPHA, 0);
    }
    return true;
}

void ScreenEffects::flashWhite(double duration, double fromAlpha, double toAlpha) {
    morvik::GfxUtils::flashScreenWith(*_screen, _white, duration, fromAlpha, toAlpha);
}

void ScreenEffects::settle() {
    // Stopping a shake midway can leave the pivot off zero, hence the reset after it.
    _shakes.clear();
    if (_screen) {
        _screen->asScreen().setPivot(0, 0);
    }
}

} // namespace quorvane
