/*
 * Plays short pictures and particle bursts on the court's planes. Pictures go through playOnce,
 * which adds them, tweens them and takes them off again; bursts go through emit, which readies an
 * emitter for the caller to place or to tie to the keeper. Points taken from the HUD are first
 * converted from stage to court coordinates.
 */
#include "quorvane/game/director/effects/Effects.h"

#include "morvik/game/cycle/pool/RecycleUtils.h"
#include "morvik/game/objects/dimension/BaseCoordination.h"
#include "morvik/game/objects/particles/ParticleEmitter.h"
#include "morvik/game/planes/BasePlane.h"
#include "platform/host/Host.h"
#include "platform/kit/text/TextRenderer.h"
#include "platform/tween/Tween.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/director/hud/Hud.h"
#include "quorvane/game/hierachy/Court.h"
#include "quorvane/game/hierachy/collects/BaseCollectObject.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr platform::Color GAIN_STAR_COLOR = 0xFFFB94;
constexpr double GAIN_STAR_DURATION = 0.6;
constexpr double GAIN_STAR_SPREAD = 100;
constexpr double RING_HEIGHT = 35;
constexpr double RING_WIDEST_SCALE = 25;
constexpr double COMBO_OF_OPAQUE_STARS = 10;
constexpr double MAX_STAR_ALPHA = 0.75;

// The pivot in the middle lets a picture grow, shrink and turn about the point where it is placed.
std::shared_ptr<platform::Image> createCenteredImage(platform::TexturePtr texture) {
    auto image = platform::create<platform::Image>(std::move(texture));
    image->alignPivot();
    return image;
}

platform::TweenValues scaleAndAlpha(double scale, double alpha) {
    return {{"scaleX", scale}, {"scaleY", scale}, {"alpha", alpha}};
}

/// Shows the image on a plane for the length of one tween.
void playOnce(morvik::BasePlane& plane, const std::shared_ptr<platform::Image>& image, platform::Point position,
              double duration, const platform::TweenValues& from, const platform::TweenValues& to,
              platform::Ease ease = {}) {
    // The callback below holds only a plain pointer, so the image must be kept alive until the
    // tween ends, even after the caller has let go of it.
    plane.addChild(image)->setPosition(position.x, position.y);
    platform::Tween::fromTo(*image, duration, from, to,
                            {.ease = ease, .onComplete = [shown = image.get()] { shown->removeFromParent(); }});
}

/// From the stage, where the HUD's texts are, to the court's planes.
platform::Point toCourt(double x, double y) {
    // The court is shifted sideways only, so y has no offset. With an offset of 40 and a scale of
    // 2, the stage point (240, 100) becomes (100, 50).
    return {(x - positions().OFFSETX) / positions().SCALE, y / positions().SCALE};
}

} // namespace

Effects::Effects(BaseScript& script, const Hud& hud)
    : _script(script), _hud(hud), _block(createCenteredImage(FrameResource::instance().effects_texture_effect_circle)) {
    const platform::TextRenderer& gain = hud.gainText();
    // Worked out once, from the middle of the gain text, so the HUD must be laid out before this.
    // If the text moved later, the stars would still fly to the old place.
    _gainPoint = toCourt(gain.x() + gain.width() / 2, gain.y() + gain.height() / 2);
}

void Effects::gainStar(platform::Point position) {
    const auto star = createCenteredImage(FrameResource::instance().effects_texture_effect_star);
    star->setColor(GAIN_STAR_COLOR);
    platform::TweenValues arrival = scaleAndAlpha(6, 0.4);
    // The spread puts the end up to 50 to either side: a draw of 0.2 gives 100 * 0.3 = 30 to the
    // right.
    arrival.insert({{"x", _gainPoint.x + GAIN_STAR_SPREAD * (0.5 - platform::randomNumber())}, {"rotation", 7}});
    // The height has a tween and an ease of its own, which bends the path into a curve. It is left
    // out of the values for playOnce, so that two tweens do not drive the same property.
    platform::Tween::to(*star, GAIN_STAR_DURATION, {{"y", _gainPoint.y}}, {.ease = platform::Ease::backOut(3)});
    playOnce(**BaseScript::PLANE_ABOVE, star, position, GAIN_STAR_DURATION, scaleAndAlpha(1.5, 0.75), arrival,
             platform::Ease::backIn());
}

void Effects::block(platform::Point position) {
    // All blocks share one image. Without this, the tween of an earlier ring could end during the
    // new one and take it off the plane.
    platform::Tween::killTweensOf(*_block);
    playOnce(**BaseScript::PLANE_CAGE, _block, position, 0.3, scaleAndAlpha(0.1, 0.7), scaleAndAlpha(5.5, 0.1));
}

void Effects::nextPaceAura(bool isFirst) {
    const FrameResource& art = FrameResource::instance();
    if (isFirst) {
        platform::Tween::fromTo(*_script.court().graphics(), 0.1, {{"alpha", 0.15}}, {{"alpha", 1}}, {.delay = 0.5});
        createImageAroundPlayer(art.effects_texture_effect_circle);
    }
    const auto aura = BaseCollectObject::SETTING.createImage(art.collect_texture_dmg_shadow);
    platform::TweenValues spread = scaleAndAlpha(5, 0);
    // The pivot moves down the picture while the aura grows, so the aura also rises.
    spread.emplace("pivotY", aura->pivotY() + 15);
    const morvik::Vector3D& keeper = _script.keeper().position();
    playOnce(**BaseScript::PLANE_ABOVE, aura, {keeper.x, keeper.y}, 0.5, scaleAndAlpha(1, 0.75), spread);
}

void Effects::createImageAroundPlayer(platform::TexturePtr texture, bool isInvert) {
    const morvik::Vector3D& keeper = _script.keeper().position();
    playOnce(**BaseScript::PLANE_ABOVE, createCenteredImage(std::move(texture)), {keeper.x, keeper.y - RING_HEIGHT}, 1,
             scaleAndAlpha(isInvert ? 0 : RING_WIDEST_SCALE, 0.75), scaleAndAlpha(isInvert ? RING_WIDEST_SCALE : 0, 0));
}

void Effects::keeperDust() {
    // Tied to the keeper's body, so that the dust follows him instead of staying where it began.
    emit(_particles.move, **BaseScript::PLANE_ABOVE).snap(&_script.keeper().bodyCoordination());
}

void Effects::comboStars(double combo) {
    // A combo of 5 gives 0.5, and from 7.5 on the alpha stays at 0.75. It has to be set before the
    // emitter starts.
    _particles.setStarAlpha(std::min(combo / COMBO_OF_OPAQUE_STARS, MAX_STAR_ALPHA));
    const platform::TextRenderer& text = _hud.comboText();
    const platform::Point source = toCourt(text.x() + text.width() - 10, text.y() + text.height() / 2);
    emit(_particles.star, **BaseScript::PLANE_ABOVE).moveTo(source.x, source.y);
}

void Effects::newRecordBurst(const platform::Rectangle& textArea) {
    const platform::Point source = toCourt(textArea.x + 30, textArea.center().y);
    emit(_particles.newRecord, **BaseScript::PLANE_ABOVE).moveTo(source.x, source.y);
}

void Effects::completeStars() {
    emit(_particles.complete, **BaseScript::PLANE_POPUP).moveTo(0, 0);
}

morvik::ICoordination& Effects::emit(const ParticleSettings::Setting& setting, morvik::BasePlane& plane) {
    const auto emitter = morvik::RecycleUtils::obtain<morvik::ParticleEmitter>(
        _script.timer(), _script, platform::create<morvik::BaseCoordination>(), &plane);
    // An emitter from the pool may already hang on this plane, or still on another one.
    if (emitter->graphics()->displayAt() != &plane) {
        plane.addVisualize(*emitter->graphics());
    }
    emitter->setSetting(setting);
    emitter->setBornOutside(true);
    // An emitter that last made the keeper's dust may still be tied to him, so it is freed before
    // the caller places it.
    return _script.addGameObject(emitter)->coordination()->unsnap();
}

} // namespace quorvane
