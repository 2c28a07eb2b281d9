#pragma once

#include "morvik/game/objects/particles/ParticleSetting.h"

#include <memory>

namespace quorvane {

/// The looks of the game's particles.
struct ParticleSettings {
    using Setting = std::shared_ptr<morvik::ParticleSetting>;

    ParticleSettings();

    /// How clearly the stars of the next bursts show at the end of their flight.
    void setStarAlpha(double alpha) const;

    /// Dust at the keeper's feet.
    const Setting move;
    /// Stars that fly off the combo text.
    const Setting star;
    // Confetti.
    const Setting newRecord;
    const Setting complete;
};

} // namespace quorvane
