/*
 * Pairs an interaction code with a target that can change; a clone takes over the current target,
 * not the first one.
 */
#include "morvik/game/planes/collision/interactions/BaseInteraction.h"

#include "morvik/util/BitOperations.h"
#include "platform/core/Log.h"

namespace morvik {

BaseInteraction::BaseInteraction(std::uint32_t code, InteractionTarget target) : _code(code), _target(target) {
    // With `NONE`, a code of several bits passes without a log line.
    if (!BitOperations::isSingleBit(code) && target != NONE) {
        platform::logLine("[Alert] Not a single bit code for an interaction.");
    }
}

InteractionPtr BaseInteraction::clone() const {
    return platform::create<BaseInteraction>(_code, _target);
}

} // namespace morvik
