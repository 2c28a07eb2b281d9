/*
 * Builds the keeper from five stacked pictures and two hit boxes, and changes single layers as the
 * fight goes on. changePace() swaps head and aura together, while changeAppearence() touches only
 * the clothes, so form and hit points can change independently. The aura has two drivers:
 * kindleAura() starts a tween when a form begins, and flashAura() then lowers the alpha step by
 * step.
 */
#include "quorvane/game/frames/FrameKeeper.h"

#include "morvik/display/GfxUtils.h"
#include "morvik/game/objects/dimension/shapes/AlphaCaps.h"
#include "morvik/game/objects/dimension/shapes/colliders/RectCollider.h"
#include "platform/core/Error.h"
#include "quorvane/FrameResource.h"
#include "quorvane/game/BaseScript.h"

namespace quorvane {

namespace {

constexpr platform::Color AURA_COLOR = 0xFFF600;
constexpr double AURA_KINDLE_DURATION = 1;
constexpr double SECOND_AURA_ALPHA = 0.3;
constexpr double THIRD_AURA_ALPHA = 0.7;
constexpr double AURA_PULSE_STEP = 0.02;
constexpr double AURA_PULSE_MIN_ALPHA = 0.2;
constexpr double LOST_CLOTHING_ALPHA = 0.001;

std::shared_ptr<morvik::RectCollider> createKeeperHitBox(std::string_view name) {
    auto collider = platform::create<morvik::RectCollider>(BaseScript::TEAM_PLAYER, 1, 1);
    // The rectangle comes from the entry called `name` in the keeper's layer file, so the names
    // given in the constructor must exist there.
    FrameKeeper::SETTING()->setColliderRect(name, *collider);
    collider->addInwardAction(BaseScript::createSaveInteraction());
    return collider;
}

} // namespace

// Only the function's address is stored here. The layer file is read at the first SETTING() call,
// and not while statics are being initialised.
LayerSetting FrameKeeper::SETTING{&FrameResource::keeperXML, "keeper-center"};

// The layers are added in the order in which the class declares them, which is also their order
// from back to front. Moving a declaration would change what covers what.
FrameKeeper::FrameKeeper()
    : MultiLayerFrame(SETTING()), body(addPicture("body", FrameResource::instance().keeper_texture_keeper_stand)),
      trou(addPicture("trou", FrameResource::instance().keeper_texture_keeper_trou)),
      cloth(addPicture("cloth", FrameResource::instance().keeper_texture_keeper_clothA)),
      head(addPicture("head", FrameResource::instance().keeper_texture_keeper_headA)),
      aura(addPicture("aura", nullptr)), _collider1(createKeeperHitBox("stand")),
      _collider2(createKeeperHitBox("stand2")) {}

morvik::LayerPtr FrameKeeper::addPicture(std::string name, platform::TexturePtr texture) {
    morvik::LayerPtr layer = addLayer(std::move(name), platform::create<morvik::SingleLayerFrame>(setting()));
    layer->setTexture(std::move(texture));
    return layer;
}

void FrameKeeper::changePace(int pace) {
    const FrameResource& art = FrameResource::instance();
    switch (pace) {
    case 0:
        head->setTexture(art.keeper_texture_keeper_headA);
        aura->setTexture(nullptr);
        break;
    case 1:
        head->setTexture(art.keeper_texture_keeper_headB);
        kindleAura(art.keeper_texture_keeper_auraB, SECOND_AURA_ALPHA);
        break;
    case 2:
        head->setTexture(art.keeper_texture_keeper_headC);
        kindleAura(art.keeper_texture_keeper_auraC, THIRD_AURA_ALPHA);
        break;
    default:
        throw platform::Error();
    }
}

// The aura starts white at full alpha and takes one second to reach its colour and its resting
// alpha, 0.3 or 0.7. The tint is kept in a member because the tween goes on after this call
// returns; a new form replaces the old one.
void FrameKeeper::kindleAura(platform::TexturePtr texture, double alpha) {
    aura->setTexture(std::move(texture), morvik::MAX_LAYER_ALPHA, platform::WHITE);
    morvik::GfxUtils::tweenColor(_auraTint.emplace(*aura), AURA_KINDLE_DURATION, AURA_COLOR, {{"alpha", alpha}});
}

// Each case changes one piece and relies on the earlier ones having run. Going straight from 2 to
// 0 would fade `trou` but leave `cloth` showing, so hit points have to be reported one at a time.
void FrameKeeper::changeAppearence(int hp) {
    switch (hp) {
    case 3:
        cloth->setTexture(FrameResource::instance().keeper_texture_keeper_clothA);
        break;
    case 2:
        cloth->setTexture(FrameResource::instance().keeper_texture_keeper_clothB);
        break;
    case 1:
        cloth->setAlpha(LOST_CLOTHING_ALPHA);
        break;
    case 0:
        trou->setAlpha(LOST_CLOTHING_ALPHA);
        break;
    default:
        throw platform::Error();
    }
}

void FrameKeeper::flashAura(int pace) {
    if (pace == 2) {
        // The pulse only fades and then jumps back: from 0.7 it loses 0.02 a step, and after about
        // 25 steps it would drop below 0.2 and starts at 0.7 again.
        const double alpha = aura->alpha() - AURA_PULSE_STEP;
        aura->setAlpha(alpha < AURA_PULSE_MIN_ALPHA ? THIRD_AURA_ALPHA : alpha);
    }
}

} // namespace quorvane
