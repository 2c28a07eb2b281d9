#pragma once

#include "morvik/display/animation/TweenDummy.h"
#include "morvik/game/objects/dimension/shapes/frames/MultiLayerFrame.h"
#include "morvik/game/objects/dimension/shapes/frames/SingleLayerFrame.h"
#include "quorvane/game/frames/LayerSetting.h"

#include <memory>
#include <optional>
#include <string>

namespace morvik {
class RectCollider;
}

namespace quorvane {

/// Vorru. His head and aura show his form, and what is left of his clothes shows his hit points.
class FrameKeeper : public morvik::MultiLayerFrame {
public:
    static LayerSetting SETTING;

    FrameKeeper();

    /// The hit boxes of the legs and of the arms.
    const std::shared_ptr<morvik::RectCollider>& collider1() const { return _collider1; }
    const std::shared_ptr<morvik::RectCollider>& collider2() const { return _collider2; }

    /// A pace outside 0 to 2 is an error.
    void changePace(int pace);
    /// Takes the next piece of clothing. Hit points outside 0 to 3 are an error.
    void changeAppearence(int hp);
    /// One step of the aura's pulse, which only the third form has.
    void flashAura(int pace);

    // From back to front.
    const morvik::LayerPtr body;
    const morvik::LayerPtr trou;
    const morvik::LayerPtr cloth;
    const morvik::LayerPtr head;
    const morvik::LayerPtr aura;

private:
    morvik::LayerPtr addPicture(std::string name, platform::TexturePtr texture);
    void kindleAura(platform::TexturePtr texture, double alpha);

    std::shared_ptr<morvik::RectCollider> _collider1;
    std::shared_ptr<morvik::RectCollider> _collider2;
    std::optional<morvik::TweenDummy> _auraTint;
};

} // namespace quorvane
