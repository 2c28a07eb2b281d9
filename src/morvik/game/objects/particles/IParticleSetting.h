#pragma once

#include "morvik/game/cycle/IDestroy.h"
#include "morvik/game/objects/particles/ParticleClass.h"
#include "morvik/game/objects/particles/ParticleFactory.h"
#include "platform/core/Ease.h"
#include "platform/core/Number.h"
#include "platform/tween/Tween.h"

namespace morvik {

/// Display-object properties by name; "scale" stands for both axes.
using ParticleValues = platform::TweenValues;

/// What an emitter spawns, and how. Each particle is tweened from its born values to its decay values. `maxVars`
/// gives the highest value of a property, and `rangeVariant` how far below that a random one may fall.
class IParticleSetting : public virtual IDestroy {
public:
    static constexpr double DEFAULT_DECAY_DURATION = 2.5;
    static constexpr double DEFAULT_DENSITY = 10;

    virtual const ParticleFactory& createParticleFunc() = 0;
    virtual ParticleClass displayObjectClass() const = 0;
    virtual IParticleSetting& setCreateParticleFunc(ParticleFactory createParticleFunc,
                                                    ParticleClass displayObjectClass) = 0;

    /// The seconds of emission (not given: for ever), the seconds that a particle lives, and particles a second.
    virtual IParticleSetting& setDuration(double duration = platform::NOT_A_NUMBER,
                                          double decayDuration = DEFAULT_DECAY_DURATION,
                                          double density = DEFAULT_DENSITY) = 0;

    virtual IParticleSetting& bornParticleAt(ParticleValues maxVars, ParticleValues rangeVariant = {}) = 0;
    virtual IParticleSetting& setBornProperties(ParticleValues maxVars, ParticleValues rangeVariant = {}) = 0;
    virtual IParticleSetting& decayParticleAt(ParticleValues maxVars, ParticleValues rangeVariant = {}) = 0;
    virtual IParticleSetting& setDecayProperties(ParticleValues maxVars, ParticleValues rangeVariant = {},
                                                 platform::Ease ease = {}) = 0;

    /// A random point in a rectangle centred on the offset.
    virtual IParticleSetting& setBornInArea(double width, double height, double offsetX = 0, double offsetY = 0) = 0;
    virtual IParticleSetting& setDecayInArea(double width, double height, double offsetX = 0, double offsetY = 0) = 0;
};

} // namespace morvik
