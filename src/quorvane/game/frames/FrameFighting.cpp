/*
 * Draws the duel through its stages: charging, pushing and won. After reset() only the circles
 * show, and growPlayerZenthra() brightens the keeper's one. startFighting() has to run before the
 * waves and the clash can be seen, because it turns the hidden parts visible, and setFighting()
 * then moves the clash. setWin() leaves a texture on one wave only, and doneFighting() recognises
 * the winner by that.
 */
#include "quorvane/game/frames/FrameFighting.h"

#include "morvik/game/objects/dimension/shapes/AlphaCaps.h"
#include "platform/host/Host.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/frames/FrameCourt.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr double WAVE_JITTER = 5;

// The two axes are drawn separately, so the layer shakes over an area and not along a diagonal.
void jitter(morvik::SingleLayerFrame& layer) {
    const double x = platform::randomNumber() * WAVE_JITTER;
    const double y = platform::randomNumber() * WAVE_JITTER;
    layer.setRelativeCoordination(x, y);
}

} // namespace

// _fightingE is created inside _crop, so _crop has to stay declared before it in the class:
// members are built in that order. The keeper's wave is an ordinary sheet layer and is not
// clipped.
FrameFighting::FrameFighting(platform::DisplayObjectPtr aniFighting)
    : CourtSheet(FrameCourt::SETTING()), _shadow(addSheetLayer("shadow")), _circleE(addSheetLayer("circleE")),
      _circleP(addSheetLayer("circleP")), _fightingP(addSheetLayer("fightingP")),
      _crop(addChild(platform::create<platform::Container>())), _fightingE(_crop->addChild(createSheetLayer())),
      _win(addSheetLayer("win")), _aniFighting(addChild(std::move(aniFighting))),
      _enemyPoint(setting()->getPosition("zenthra-enemy")), _middlePoint(setting()->getPosition("zenthra-middle")),
      _playerPoint(setting()->getPosition("zenthra-player")) {
    setting()->getPivot("zenthra-fight", *_aniFighting);
}

void FrameFighting::reset() {
    CourtSheet::reset();
    _fightingE->reset();

    const FrameResource& art = FrameResource::instance();
    _shadow->setTexture(art.court_texture_middle_zenthraShadow, 1);
    _circleE->setTexture(art.court_texture_middle_zenthraTopCircle, 1);
    _circleP->setTexture(art.court_texture_middle_zenthraBottomCircle, 1);
    _fightingP->setTexture(nullptr);
    _fightingE->setTexture(nullptr);
    _win->setTexture(nullptr);

    _shadow->setVisible(false);
    _aniFighting->setVisible(false);
    _crop->setVisible(false);
}

void FrameFighting::growPlayerZenthra(double ratio) {
    _circleP->setAlpha(std::min(ratio, morvik::MAX_LAYER_ALPHA));
    jitter(*_circleE);
    jitter(*_circleP);
}

void FrameFighting::startFighting() {
    _shadow->setVisible(true);
    _aniFighting->setVisible(true);
    _crop->setVisible(true);
    _circleE->reset();
    _circleP->reset();
    setFighting(0.5);
}

void FrameFighting::setFighting(double enemyRatio) {
    const FrameResource& art = FrameResource::instance();
    _fightingP->setTexture(art.court_texture_middle_zenthraBottom, 1);
    _fightingE->setTexture(art.court_texture_middle_zenthraTop, 1);
    jitter(*_fightingP);
    jitter(*_fightingE);

    // Squared, because the far end of the pitch is foreshortened.
    const double clashY =
        positions().OFFSETY + _enemyPoint.y + (_playerPoint.y - _enemyPoint.y) * (enemyRatio * enemyRatio);
    // With a share of 0.5 the square is 0.25, so the clash lies a quarter of the way from the
    // boss's point to the keeper's.
    _aniFighting->setPosition(_middlePoint.x, clashY);
    // The clip ends at the same clashY, so that the boss's wave stops where the clash is drawn.
    _crop->setClipRect(platform::Rectangle{0, 0, Positions::SPRITE_WIDTH, clashY});
}

void FrameFighting::setWin(bool isPlayer) {
    const FrameResource& art = FrameResource::instance();
    _aniFighting->setVisible(false);
    // The last setFighting() left a clip at the clash, which would still cut off a winning boss's
    // wave.
    _crop->setClipRect(std::nullopt);
    _fightingP->setTexture(isPlayer ? art.court_texture_middle_zenthraBottomWin : nullptr, 1);
    _fightingE->setTexture(isPlayer ? nullptr : art.court_texture_middle_zenthraTopWin, 1);
}

void FrameFighting::doneFighting() {
    jitter(_fightingP->isEmptyTexture() ? *_fightingE : *_fightingP);
}

} // namespace quorvane
