#pragma once

#include "morvik/game/objects/particles/ParticleClass.h"

namespace morvik {

/// The used particles of all emitters and games: one stack for each class.
class ParticlePool {
public:
    /// The particle returned last, in a neutral state; none when there is none.
    static platform::DisplayObjectPtr take(ParticleClass particleClass);
    /// Takes the particle off its parent. One of another class is dropped.
    static void giveBack(ParticleClass particleClass, platform::DisplayObjectPtr particle);
};

} // namespace morvik
