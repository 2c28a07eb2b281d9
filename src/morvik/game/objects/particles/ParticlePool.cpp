/*
 * Keeps used particles for reuse, in one stack per class that all callers share. giveBack takes a
 * particle off the display tree and pushes it, and take pops the latest one. The reset to a
 * neutral state happens in take, so particles lie in the pool as their last user left them.
 */
#include "morvik/game/objects/particles/ParticlePool.h"

#include "morvik/game/objects/dimension/shapes/AlphaCaps.h"
#include "platform/core/Global.h"
#include "platform/display/tree/Tintable.h"

#include <map>
#include <vector>

namespace morvik {

namespace {

/// More particles of one class than are usually alive at once.
constexpr std::size_t USUAL_POOL_SIZE = 256;

platform::Global<std::map<std::type_index, std::vector<platform::DisplayObjectPtr>>> usedParticles;

// Properties that are not reset here, such as the pivot, keep what the last user set.
void neutralize(platform::DisplayObject& particle) {
    particle.setPosition(0, 0);
    particle.setRotation(0);
    particle.setScale(1);
    particle.setVisible(true);
    particle.setAlpha(MAX_SHAPE_ALPHA);
    if (auto* tintable = dynamic_cast<platform::Tintable*>(&particle)) {
        tintable->setColor(platform::WHITE);
    }
}

} // namespace

platform::DisplayObjectPtr ParticlePool::take(ParticleClass particleClass) {
    auto& pool = (*usedParticles)[particleClass.type()];
    if (pool.empty()) {
        pool.reserve(USUAL_POOL_SIZE); // now, so that returning a particle allocates nothing
        return nullptr;
    }
    platform::DisplayObjectPtr particle = std::move(pool.back());
    pool.pop_back();
    neutralize(*particle);
    return particle;
}

// Give a particle back once per take: a second push would hand the same object to two takers.
void ParticlePool::giveBack(ParticleClass particleClass, platform::DisplayObjectPtr particle) {
    particle->removeFromParent();
    if (particleClass.isClassOf(particle.get())) {
        (*usedParticles)[particleClass.type()].push_back(std::move(particle));
    }
}

} // namespace morvik
