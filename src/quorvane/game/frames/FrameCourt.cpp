/*
 * Draws the court and takes it through the times of day and the boss missions. nextTime picks the
 * following status, and changeTime passes its palette to applyPalette, which works on the layers
 * through their tint objects. Clouds are shaded apart: a change of status only clears
 * _hasShadeCloud, and the next moveCloud that gets past the duel check starts the glide.
 */
#include "quorvane/game/frames/FrameCourt.h"

#include "morvik/display/GfxUtils.h"
#include "platform/core/Error.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/ShuffleBag.h"
#include "quorvane/game/frames/CloudLayer.h"
#include "quorvane/game/frames/CourtPalette.h"

#include <array>

namespace quorvane {

namespace {

constexpr double SKY_HEIGHT = 650;
constexpr double PALETTE_DURATION = 1.5;
constexpr double GOD_LEAVING_PALETTE_DURATION = 0.25;
constexpr int DAYS_PER_BOSS = 3;

constexpr std::array MISSIONS{CourtStatus::STATUS_DOOM_COLLECT_LORB, CourtStatus::STATUS_DOOM_COLLECT_SOLLUM,
                              CourtStatus::STATUS_DOOM_ZENTHRA_ADVOID, CourtStatus::STATUS_DOOM_ZENTHRA_FIGHT};

platform::Global<ShuffleBag<CourtStatus>> bossBag;

} // namespace

LayerSetting FrameCourt::SETTING{&FrameResource::courtXML, "court-center"};

CourtStatus FrameCourt::STATUS_DOOM() {
    return bossBag->draw(MISSIONS);
}

// Each initialiser adds its layer as a child, so the order in which the members are declared is
// also the order from back to front.
FrameCourt::FrameCourt(morvik::ITimer& timer)
    : CourtSheet(SETTING()),
      courtBg(addChild(platform::create<platform::Quad>(Positions::SPRITE_WIDTH, SKY_HEIGHT + positions().OFFSETY))),
      courtGod(addSheetLayer("god", FrameResource::instance().court_texture_court_oblivar)),
      courtCloud(addChild(platform::create<CloudLayer>(timer))),
      courtFg(addSheetLayer("fg", FrameResource::instance().court_texture_court_fg)),
      courtMain(addSheetLayer("main", FrameResource::instance().court_texture_court_main)),
      courtLight(addSheetLayer("light", FrameResource::instance().court_texture_court_light)) {
    // Comes before changeTime, whose hideGod would otherwise play the fall of a layer that is
    // still visible.
    makeGodInvisible();
    changeTime(STATUS_DAY);
}

void FrameCourt::nextTime(int numDay) {
    changeTime(followingStatus(numDay));
}

CourtStatus FrameCourt::followingStatus(int numDay) const {
    switch (_currentStatus) {
    case STATUS_DAY:
        return STATUS_DAWN;
    case STATUS_DAWN:
        return STATUS_NIGHT;
    case STATUS_NIGHT:
        // With three days to a boss, a night with numDay 2 or 5 leads to purple, and one with 0, 1
        // or 3 leads back to day.
        return (numDay + 1) % DAYS_PER_BOSS == 0 ? STATUS_PURPLE : STATUS_DAY;
    case STATUS_PURPLE:
        return STATUS_DOOM();
    case STATUS_DOOM_ZENTHRA_ADVOID:
    case STATUS_DOOM_ZENTHRA_FIGHT:
    case STATUS_DOOM_COLLECT_LORB:
    case STATUS_DOOM_COLLECT_SOLLUM:
        return STATUS_DAY;
    case NONE:
        break;
    }
    throw platform::Error();
}

void FrameCourt::changeTime(CourtStatus status) {
    if (status == _currentStatus) {
        return;
    }
    // Goes before the new palette, because hideGod may start a palette of its own and the status's
    // must be the last one asked for.
    hideGod();
    applyPalette(CourtPalette::of(status), PALETTE_DURATION);
    // The first status needs no shading, as there are no clouds yet and insertCloud gives each one
    // the current tint.
    if (_currentStatus != NONE) {
        _hasShadeCloud = false;
    }
    // Stored last, because changeColor and changeAlpha read the old status: NONE means the first
    // setup, where values are set at once instead of gliding.
    _currentStatus = status;
}

void FrameCourt::applyPalette(const CourtPalette& palette, double duration) {
    constexpr int FOLLOW = morvik::TweenDummy::FOLLOW;
    // Two corners follow the layer's colour, which becomes the sky tint, and the other two take
    // the horizon's, which makes the gradient.
    changeColor(_skyTint.setVertexColor({FOLLOW, FOLLOW, palette.horizon, palette.horizon}), palette.sky, duration);
    changeColor(_fgTint, palette.fg, duration);
    changeColor(_mainTint, palette.main, duration);
    changeColor(_lightTint, palette.light, duration);
    _lightTint.setVertexAlpha({FOLLOW, FOLLOW, palette.lightBottomAlpha, palette.lightBottomAlpha});
    changeAlpha(_lightTint, palette.lightAlpha, duration);
}

void FrameCourt::changeColor(morvik::TweenDummy& layer, platform::Color color, double duration) const {
    if (_currentStatus == NONE) {
        layer.setColor(color);
    } else {
        morvik::GfxUtils::tweenColor(layer, duration, color);
    }
}

void FrameCourt::changeAlpha(morvik::TweenDummy& layer, double alpha, double duration) const {
    if (_currentStatus == NONE) {
        layer.setAlpha(alpha);
    } else {
        platform::Tween::to(layer, duration, {{"alpha", alpha}});
    }
}

void FrameCourt::showGod() {
    // hideGod leaves the layer shifted, turned and at alpha 0, so it must be reset before it can
    // be seen again.
    courtGod->reset();
    courtGod->setVisible(true);
}

void FrameCourt::hideGod() {
    if (!hasGodVisible()) {
        return;
    }
    applyPalette(CourtPalette::GOD_LEAVING, GOD_LEAVING_PALETTE_DURATION);
    platform::Tween::to(*courtGod, 0.75, {{"offsetX", 70}, {"offsetY", 200}, {"rotation", 0.15}, {"alpha", 0}},
                        {.delay = 0.1});
}

void FrameCourt::insertCloud(double speedX, double scale, double x, double y) {
    // The lookup throws for NONE, but the constructor has set a status by now, and changeTime
    // cannot store NONE because the same lookup throws there first.
    courtCloud->insertCloud(speedX, scale, x, y, CourtPalette::of(_currentStatus).clouds);
}

void FrameCourt::moveCloud() {
    // Returning here also puts off the shading, so clouds already in the sky keep their tint until
    // the first step after the duel.
    if (_currentStatus == STATUS_DOOM_ZENTHRA_FIGHT) {
        return;
    }
    courtCloud->moveCloud();
    if (!_hasShadeCloud) {
        _hasShadeCloud = true;
        courtCloud->shadeClouds(CourtPalette::of(_currentStatus).clouds, PALETTE_DURATION);
    }
}

} // namespace quorvane
