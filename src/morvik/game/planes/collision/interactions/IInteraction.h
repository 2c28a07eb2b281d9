#pragma once

#include "morvik/game/cycle/IDestroy.h"

#include <cstdint>
#include <memory>

namespace morvik {

/// Whose game object reacts when an interaction matches: nobody's, the collider's own, or the other one.
enum class InteractionTarget { None, Self, Opponent };

class IInteraction : public virtual IDestroy {
public:
    virtual std::uint32_t code() const = 0;
    virtual InteractionTarget target() const = 0;
    virtual void setTarget(InteractionTarget target) = 0;
    virtual std::shared_ptr<IInteraction> clone() const = 0;
};

using InteractionPtr = std::shared_ptr<IInteraction>;

} // namespace morvik
