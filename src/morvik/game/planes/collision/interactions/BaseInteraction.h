#pragma once

#include "morvik/game/planes/collision/interactions/IInteraction.h"

#include <cstdint>

namespace morvik {

class BaseInteraction : public IInteraction {
public:
    static constexpr InteractionTarget NONE = InteractionTarget::None;
    static constexpr InteractionTarget SELF = InteractionTarget::Self;
    static constexpr InteractionTarget OPPONENT = InteractionTarget::Opponent;

    /// The code should be a single bit; one with more is logged, and matches on any of them.
    explicit BaseInteraction(std::uint32_t code, InteractionTarget target = NONE);

    std::uint32_t code() const override { return _code; }
    InteractionTarget target() const override { return _target; }
    void setTarget(InteractionTarget target) override { _target = target; }
    InteractionPtr clone() const override;
    bool destroy(bool /*validateDispose*/ = false) override { return true; }

private:
    std::uint32_t _code;
    InteractionTarget _target;
};

} // namespace morvik
