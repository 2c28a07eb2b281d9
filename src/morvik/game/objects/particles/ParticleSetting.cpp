/*
 * Collects, through chained setters, what is needed to make particles and tween them from birth to
 * decay. Each of these two sides keeps positions and properties apart, so that setting one leaves
 * the other alone, and every change rebuilds the side's merged maps. The factory is the exception:
 * it is filled in only when it is asked for and none is set.
 */
#include "morvik/game/objects/particles/ParticleSetting.h"

#include "morvik/game/objects/dimension/shapes/AlphaCaps.h"
#include "morvik/game/objects/particles/QuadFactories.h"
#include "morvik/util/ObjectUtils.h"

#include <cmath>
#include <utility>

namespace morvik {

ParticleSetting::ParticleSetting(ParticleFactory particleFactoryFunc, ParticleClass displayObjectClass, double duration,
                                 double decayDuration, double density)
    : _createParticleFunc(std::move(particleFactoryFunc)), _displayObjectClass(displayObjectClass), _duration(duration),
      _decayDuration(decayDuration), _density(density) {}

// A missing factory is built at the first call and then kept. The same happens after destroy or
// after an empty factory was set: the next call brings back the fire quads, while the class stays
// as it was.
const ParticleFactory& ParticleSetting::createParticleFunc() {
    if (!_createParticleFunc) {
        _createParticleFunc = QuadFactories::buildFireFunc();
    }
    return _createParticleFunc;
}

ParticleSetting& ParticleSetting::setCreateParticleFunc(ParticleFactory createParticleFunc,
                                                        ParticleClass displayObjectClass) {
    _createParticleFunc = std::move(createParticleFunc);
    _displayObjectClass = displayObjectClass;
    return *this;
}

ParticleSetting& ParticleSetting::setDuration(double duration, double decayDuration, double density) {
    _duration = duration;
    _decayDuration = decayDuration;
    _density = density;
    return *this;
}

ParticleSetting& ParticleSetting::bornParticleAt(ParticleValues maxVars, ParticleValues rangeVariant) {
    _born.setPositions({std::move(maxVars), std::move(rangeVariant)});
    return *this;
}

ParticleSetting& ParticleSetting::setBornProperties(ParticleValues maxVars, ParticleValues rangeVariant) {
    _born.setProperties({std::move(maxVars), std::move(rangeVariant)});
    return *this;
}

ParticleSetting& ParticleSetting::decayParticleAt(ParticleValues maxVars, ParticleValues rangeVariant) {
    _decay.setPositions({std::move(maxVars), std::move(rangeVariant)});
    return *this;
}

ParticleSetting& ParticleSetting::setDecayProperties(ParticleValues maxVars, ParticleValues rangeVariant,
                                                     platform::Ease ease) {
    _decay.setProperties({std::move(maxVars), std::move(rangeVariant)});
    _ease = ease;
    return *this;
}

// Shares its storage with bornParticleAt, so the later of the two calls replaces the earlier one.
ParticleSetting& ParticleSetting::setBornInArea(double width, double height, double offsetX, double offsetY) {
    _born.setArea(width, height, offsetX, offsetY);
    return *this;
}

ParticleSetting& ParticleSetting::setDecayInArea(double width, double height, double offsetX, double offsetY) {
    _decay.setArea(width, height, offsetX, offsetY);
    return *this;
}

bool ParticleSetting::destroy(bool /*validateDispose*/) {
    _createParticleFunc = nullptr;
    return true;
}

void ParticleSetting::Side::setPositions(Spread spread) {
    positions = std::move(spread);
    merge();
}

// The value is the middle of the area and the range its full size: a width of 101 with an offsetX
// of 10 gives x = 10 + 50 = 60 and a range of 101.
void ParticleSetting::Side::setArea(double width, double height, double offsetX, double offsetY) {
    setPositions({.values = {{"x", offsetX + std::floor(width / 2)}, {"y", offsetY + std::floor(height / 2)}},
                  .ranges = {{"x", width}, {"y", height}}});
}

void ParticleSetting::Side::setProperties(Spread spread) {
    // Swaps a value of exactly 1 for the shapes' maximum; 0.5 stays as it is, and so does a range
    // for alpha.
    if (const auto alpha = spread.values.find("alpha"); alpha != spread.values.end() && alpha->second == 1) {
        alpha->second = MAX_SHAPE_ALPHA;
    }
    properties = std::move(spread);
    merge();
}

// Has to run after every change to positions or properties, since the getters read the merged maps
// alone. When mergeObjects gives no result, the values fall back to x = 0 and y = 0, but the
// ranges to an empty map.
void ParticleSetting::Side::merge() {
    merged.values =
        ObjectUtils::mergeObjects(positions.values, properties.values).value_or(ParticleValues{{"x", 0}, {"y", 0}});
    merged.ranges = ObjectUtils::mergeObjects(positions.ranges, properties.ranges).value_or(ParticleValues());
}

} // namespace morvik
