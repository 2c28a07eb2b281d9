#pragma once

#include "morvik/game/objects/SimpleGameObject.h"
#include "morvik/game/objects/particles/ParticleSetting.h"
#include "morvik/game/objects/particles/QuadFactories.h"

#include <memory>

namespace morvik {

/// A game object that spawns the particles of its setting for a time, waits for the last of them, and disposes itself.
class ParticleEmitter : public SimpleGameObject, public IParticleSetting, public QuadFactories {
public:
    ParticleEmitter(ITimer& timer, IScript& script, CoordinationPtr coordination, IBasePlane* graphicsDisplayAt,
                    IBasePlane* collidersDisplayAt = nullptr, double duration = platform::NOT_A_NUMBER,
                    double decayDuration = DEFAULT_DECAY_DURATION, double density = DEFAULT_DENSITY);

    /// An area centred on the emitter.
    static ParticleEmitter& setBornInArea(double width, double height, ParticleEmitter& emitter);
    static ParticleEmitter& setDecayInArea(double width, double height, ParticleEmitter& emitter);

    const std::shared_ptr<ParticleSetting>& setting() const { return _setting; }
    /// Another setting starts the emission anew.
    void setSetting(std::shared_ptr<ParticleSetting> setting);

    /// Whether particles are put on the plane, where they stay behind, and not into the emitter's own collection.
    bool isBornOutside() const { return _isBornOutside; }
    void setBornOutside(bool isBornOutside) { _isBornOutside = isBornOutside; }

    // These go to the setting, and so reach every emitter that shares it.
    const ParticleFactory& createParticleFunc() override { return _setting->createParticleFunc(); }
    ParticleClass displayObjectClass() const override { return _setting->displayObjectClass(); }
    ParticleEmitter& setCreateParticleFunc(ParticleFactory createParticleFunc,
                                           ParticleClass displayObjectClass) override;
    ParticleEmitter& setDuration(double duration = platform::NOT_A_NUMBER,
                                 double decayDuration = DEFAULT_DECAY_DURATION,
                                 double density = DEFAULT_DENSITY) override;
    ParticleEmitter& bornParticleAt(ParticleValues maxVars, ParticleValues rangeVariant = {}) override;
    ParticleEmitter& setBornProperties(ParticleValues maxVars, ParticleValues rangeVariant = {}) override;
    ParticleEmitter& decayParticleAt(ParticleValues maxVars, ParticleValues rangeVariant = {}) override;
    ParticleEmitter& setDecayProperties(ParticleValues maxVars, ParticleValues rangeVariant = {},
                                        platform::Ease ease = {}) override;
    ParticleEmitter& setBornInArea(double width, double height, double offsetX = 0, double offsetY = 0) override;
    ParticleEmitter& setDecayInArea(double width, double height, double offsetX = 0, double offsetY = 0) override;

    void reset(std::string_view type = {}) override;
    bool update() override;
    /// Destroys the setting too.
    bool destroy(bool validateDispose = false) override;

private:
    void rearm();
    bool spendEmissionFrame();
    void emitParticle();
    platform::DisplayObjectPtr makeParticle();
    platform::Container* particleParent() const;
    ParticleValues varied(const ParticleValues& values, const ParticleValues& ranges) const;

    std::shared_ptr<ParticleSetting> _setting;
    double _framesRemained = 0; // not-a-number for an endless emission
    double _framesToDispose = 0;
    double _creationCounter = 0;        // particles in a logic frame
    double _currentCreationCounter = 0; // the fraction carried over
    double _decayDuration = 0;
    bool _isBornOutside = false;
};

} // namespace morvik
