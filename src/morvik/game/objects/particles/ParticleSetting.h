/*
 * Describes particles for the emitters that share it: how to make one, which class it has to be
 * of, how long things last, and the values a tween starts from and ends at, with their ranges.
 * Setters return the setting itself, so calls can be chained. The tween getters return references
 * to maps that Side has already merged, so reading them costs no merge.
 */
#pragma once

#include "morvik/game/objects/particles/IParticleSetting.h"
#include "platform/display/tree/Quad.h"

namespace morvik {

/// A setting that many emitters can share. Without a factory it makes quads in the colours of fire.
class ParticleSetting : public IParticleSetting {
public:
    explicit ParticleSetting(ParticleFactory particleFactoryFunc = {},
                             ParticleClass displayObjectClass = ParticleClass::of<platform::Quad>(),
                             double duration = platform::NOT_A_NUMBER, double decayDuration = DEFAULT_DECAY_DURATION,
                             double density = DEFAULT_DENSITY);

    // Not const, because it fills in a missing factory. The reference is to the member itself, so
    // a later setter or destroy changes what the caller sees through it.
    const ParticleFactory& createParticleFunc() override;
    ParticleClass displayObjectClass() const override { return _displayObjectClass; }
    double duration() const { return _duration; }
    double decayDuration() const { return _decayDuration; }
    double density() const { return _density; }
    platform::Ease ease() const { return _ease; }

    /// Positions and properties in one map; the properties win.
    const ParticleValues& tweenFrom() const { return _born.merged.values; }
    const ParticleValues& tweenFromVariance() const { return _born.merged.ranges; }
    const ParticleValues& tweenTo() const { return _decay.merged.values; }
    const ParticleValues& tweenToVariance() const { return _decay.merged.ranges; }

    // Factory and class are set together because the pool drops a returned particle that is not of
    // the class, and it would never be reused.
    ParticleSetting& setCreateParticleFunc(ParticleFactory createParticleFunc,
                                           ParticleClass displayObjectClass) override;
    // Sets all three values: an argument left out goes back to its default and does not keep the
    // current value.
    ParticleSetting& setDuration(double duration = platform::NOT_A_NUMBER,
                                 double decayDuration = DEFAULT_DECAY_DURATION,
                                 double density = DEFAULT_DENSITY) override;
    ParticleSetting& bornParticleAt(ParticleValues maxVars, ParticleValues rangeVariant = {}) override;
    ParticleSetting& setBornProperties(ParticleValues maxVars, ParticleValues rangeVariant = {}) override;
    ParticleSetting& decayParticleAt(ParticleValues maxVars, ParticleValues rangeVariant = {}) override;
    // Leaving out the ease replaces an earlier one with the default.
    ParticleSetting& setDecayProperties(ParticleValues maxVars, ParticleValues rangeVariant = {},
                                        platform::Ease ease = {}) override;
    ParticleSetting& setBornInArea(double width, double height, double offsetX = 0, double offsetY = 0) override;
    ParticleSetting& setDecayInArea(double width, double height, double offsetX = 0, double offsetY = 0) override;

    /// Drops the factory.
    bool destroy(bool validateDispose = false) override;

private:
    // Values by property name, and the ranges by which they vary under the same names.
    struct Spread {
        ParticleValues values;
        ParticleValues ranges;
    };

    /// The birth or the decay of a particle.
    struct Side {
        // Merging here gives the getters their fallback values even before a setter is called.
        Side() { merge(); }

        void setPositions(Spread spread);
        void setArea(double width, double height, double offsetX, double offsetY);
        void setProperties(Spread spread);
        void merge();

        Spread positions;
        Spread properties;
        // Derived from the two above. Only merge may write it, as the next merge overwrites
        // anything else.
        Spread merged;
    };

    ParticleFactory _createParticleFunc;
    ParticleClass _displayObjectClass;
    Side _born;
    Side _decay;
    platform::Ease _ease;
    double _duration;
    double _decayDuration;
    double _density;
};

} // namespace morvik
