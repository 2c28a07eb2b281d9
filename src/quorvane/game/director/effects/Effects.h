#pragma once

#include "platform/display/tree/Image.h"
#include "quorvane/game/director/effects/ParticleSettings.h"

#include <memory>

namespace morvik {
class BasePlane;
class ICoordination;
} // namespace morvik

namespace quorvane {

class BaseScript;
class Hud;

/// The pictures and particles that reward saves, combos and records, and mark the keeper's moves and new forms.
/// None of them takes part in the rules.
class Effects {
public:
    Effects(BaseScript& script, const Hud& hud);

    /// A star flies from this point of the court to the gain.
    void gainStar(platform::Point position);
    /// A ring widens where the keeper has stopped something.
    void block(platform::Point position);
    /// The first aura of a transformation also dims the court, and closes a ring on the keeper.
    void nextPaceAura(bool isFirst);
    /// Closes in on the keeper, or, inverted, spreads from him.
    void createImageAroundPlayer(platform::TexturePtr texture, bool isInvert = false);

    void keeperDust();
    void comboStars(double combo);
    /// `textArea` is on the stage.
    void newRecordBurst(const platform::Rectangle& textArea);
    void completeStars();

    void destroy() { _particles.move->destroy(); }

private:
    /// Gives the new emitter's coordination, to be placed.
    morvik::ICoordination& emit(const ParticleSettings::Setting& setting, morvik::BasePlane& plane);

    BaseScript& _script;
    const Hud& _hud;
    ParticleSettings _particles;
    std::shared_ptr<platform::Image> _block;
    platform::Point _gainPoint;
};

} // namespace quorvane
