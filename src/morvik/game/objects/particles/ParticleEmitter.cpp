/*
 * Spawns particles at a steady rate, tweens each from its born values to its decay values and
 * hands it back to a pool. The setting holds the recipe and may be shared, while the emitter keeps
 * its own counters, which rearm() derives from it. Each update() spends one frame: first emitting,
 * then waiting for the last particles, then disposing. Changes to the tweened values or the
 * factory count from the next particle on, but a duration or density set through another emitter
 * is picked up only at the next rearm().
 */
#include "morvik/game/objects/particles/ParticleEmitter.h"

#include "morvik/game/objects/particles/ParticlePool.h"
#include "morvik/game/planes/IBasePlane.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"

#include <cmath>
#include <exception>
#include <utility>

namespace morvik {

namespace {

/// Moves a position from the emitter's space to its plane's. Not-a-number leaves that axis to the factory.
void shiftAxis(ParticleValues& values, const char* axis, double origin) {
    // An axis missing from the values is created as 0 here, so the particle starts or ends at the
    // emitter's own position.
    double& value = values[axis];
    value += origin;
    if (!platform::isGiven(value)) {
        values.erase(axis);
    }
}

} // namespace

ParticleEmitter::ParticleEmitter(ITimer& timer, IScript& script, CoordinationPtr coordination,
                                 IBasePlane* graphicsDisplayAt, IBasePlane* collidersDisplayAt, double duration,
                                 double decayDuration, double density)
    : SimpleGameObject(timer, script, std::move(coordination), graphicsDisplayAt, collidersDisplayAt),
      _setting(platform::create<ParticleSetting>()) {
    ParticleEmitter::setDuration(duration, decayDuration, density);
}

ParticleEmitter& ParticleEmitter::setBornInArea(double width, double height, ParticleEmitter& emitter) {
    return emitter.setBornInArea(width, height);
}

ParticleEmitter& ParticleEmitter::setDecayInArea(double width, double height, ParticleEmitter& emitter) {
    return emitter.setDecayInArea(width, height);
}

void ParticleEmitter::setSetting(std::shared_ptr<ParticleSetting> setting) {
    if (!setting) {
        throw platform::Error("A particle setting is missing.");
    }
    // Passing the setting already in use does not restart the emission.
    if (setting != _setting) {
        _setting = std::move(setting);
        rearm();
    }
}

ParticleEmitter& ParticleEmitter::setCreateParticleFunc(ParticleFactory createParticleFunc,
                                                        ParticleClass displayObjectClass) {
    _setting->setCreateParticleFunc(std::move(createParticleFunc), displayObjectClass);
    return *this;
}

ParticleEmitter& ParticleEmitter::setDuration(double duration, double decayDuration, double density) {
    _setting->setDuration(duration, decayDuration, density);
    rearm();
    return *this;
}

ParticleEmitter& ParticleEmitter::bornParticleAt(ParticleValues maxVars, ParticleValues rangeVariant) {
    _setting->bornParticleAt(std::move(maxVars), std::move(rangeVariant));
    return *this;
}

ParticleEmitter& ParticleEmitter::setBornProperties(ParticleValues maxVars, ParticleValues rangeVariant) {
    _setting->setBornProperties(std::move(maxVars), std::move(rangeVariant));
    return *this;
}

ParticleEmitter& ParticleEmitter::decayParticleAt(ParticleValues maxVars, ParticleValues rangeVariant) {
    _setting->decayParticleAt(std::move(maxVars), std::move(rangeVariant));
    return *this;
}

ParticleEmitter& ParticleEmitter::setDecayProperties(ParticleValues maxVars, ParticleValues rangeVariant,
                                                     platform::Ease ease) {
    _setting->setDecayProperties(std::move(maxVars), std::move(rangeVariant), ease);
    return *this;
}

ParticleEmitter& ParticleEmitter::setBornInArea(double width, double height, double offsetX, double offsetY) {
    _setting->setBornInArea(width, height, offsetX, offsetY);
    return *this;
}

ParticleEmitter& ParticleEmitter::setDecayInArea(double width, double height, double offsetX, double offsetY) {
    _setting->setDecayInArea(width, height, offsetX, offsetY);
    return *this;
}

// Turns the seconds of the setting into logic frames. A duration that is not-a-number stays so
// through the product, which marks an endless emission. _decayDuration is copied along with
// _framesToDispose, so the tweens and the wait for them use the same lifetime.
void ParticleEmitter::rearm() {
    _framesRemained = _setting->duration() * timer().framePerSecond();
    _framesToDispose = _setting->decayDuration() * timer().framePerSecond();
    _creationCounter = timer().frameDuration() * _setting->density();
    _decayDuration = _setting->decayDuration();
}

void ParticleEmitter::reset(std::string_view type) {
    SimpleGameObject::reset(type);
    rearm();
}

bool ParticleEmitter::update() {
    SimpleGameObject::update();
    if (!spendEmissionFrame()) {
        return false;
    }
    // Whole particles are emitted and the fraction is carried over. With 0.4 particles a frame the
    // counter runs 0.4, 0.8, 1.2: the third frame emits one and keeps 0.2. The count must be taken
    // before the fraction is cut out.
    _currentCreationCounter += _creationCounter;
    const int due = platform::toInt32(_currentCreationCounter);
    _currentCreationCounter = std::fmod(_currentCreationCounter, 1);
    for (int i = 0; i < due; ++i) {
        emitParticle();
    }
    return true;
}

// With 2 frames remaining and 3 to dispose, calls 1 and 2 return true, calls 3 to 5 wait and call
// 6 disposes. Not-a-number fails every comparison, hence the separate test, and subtracting 1
// leaves it as it is.
bool ParticleEmitter::spendEmissionFrame() {
    if (_framesRemained > 0 || !platform::isGiven(_framesRemained)) {
        _framesRemained -= 1;
        return true;
    }
    if (_framesToDispose > 0) {
        _framesToDispose -= 1;
    } else {
        dispose();
    }
    return false;
}

void ParticleEmitter::emitParticle() {
    platform::Container* parent = particleParent();
    if (!parent) {
        return;
    }
    // Captured by value below, so the particle returns to the pool of the class it was born under,
    // even if the setting's class changes meanwhile.
    const ParticleClass origin = displayObjectClass();
    const platform::DisplayObjectPtr particle = parent->addChild(makeParticle());
    const ParticleValues from = varied(_setting->tweenFrom(), _setting->tweenFromVariance());
    const ParticleValues to = varied(_setting->tweenTo(), _setting->tweenToVariance());

    // A tween does not complete once its target is gone, and this one may well outlive the emitter.
    const auto giveBack = [origin, target = particle.get()] {
        ParticlePool::giveBack(origin, platform::shared(target));
    };
    platform::Tween::fromTo(*particle, _decayDuration, from, to, {.ease = _setting->ease(), .onComplete = giveBack});
}

// Null when there are no graphics, or no plane to be born on; the particle due is then dropped,
// not postponed.
platform::Container* ParticleEmitter::particleParent() const {
    if (!_isBornOutside || !graphics()) {
        return graphics();
    }
    IBasePlane* plane = graphics()->displayAt();
    return plane ? &plane->container() : nullptr;
}

// The factory is offered a pooled particle to reuse. If it throws a standard exception or returns
// another class, the warning is logged and it is called once more with null; an exception from
// that second call reaches the caller.
platform::DisplayObjectPtr ParticleEmitter::makeParticle() {
    try {
        platform::DisplayObjectPtr particle = createParticleFunc()(ParticlePool::take(displayObjectClass()));
        if (displayObjectClass().isClassOf(particle.get())) {
            return particle;
        }
    } catch (const std::exception&) {
        // The used particle may be what the factory choked on: it gets a second try without one.
    }
    platform::logLine("[WARNING] Particle class not match.");
    return createParticleFunc()(nullptr);
}

// Each value falls below its maximum by a random part of its range: a maximum of 10, a range of 4
// and a random number of 0.5 give 8.
ParticleValues ParticleEmitter::varied(const ParticleValues& values, const ParticleValues& ranges) const {
    ParticleValues result = values;
    for (const auto& [name, range] : ranges) {
        result[name] -= platform::randomNumber() * range;
    }
    // Split only after the random step, so both axes get the same value and the particle keeps its
    // proportions. It replaces any scaleX or scaleY given.
    if (const auto scale = result.extract("scale")) {
        result["scaleX"] = scale.mapped();
        result["scaleY"] = scale.mapped();
    }
    // Outside, positions are in the plane's space, so the emitter's place at this moment is added;
    // later moves of the emitter do not carry the particle along.
    if (_isBornOutside && coordination()) {
        shiftAxis(result, "x", coordination()->x());
        shiftAxis(result, "y", coordination()->y());
    }
    return result;
}

bool ParticleEmitter::destroy(bool validateDispose) {
    const platform::ReleaseScope scope;
    SimpleGameObject::destroy(validateDispose);
    // The result is that of the setting, not of the base class.
    return _setting->destroy(validateDispose);
}

} // namespace morvik
