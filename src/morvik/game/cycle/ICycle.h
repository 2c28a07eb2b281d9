#pragma once

#include "morvik/game/cycle/IActivate.h"
#include "morvik/game/cycle/IDestroy.h"

#include <memory>

namespace morvik {

class IRegistry;

/// Whatever the engine ticks. A cycle is registered in a node, initialised once, and updated in every logic frame
/// while it is activated. It leaves by disposing itself: its node lets it go after the next pass.
class ICycle : public virtual IActivate, public virtual IDestroy {
public:
    virtual bool isInited() const = 0;
    virtual bool isDisposed() const = 0;

    virtual IRegistry* registry() const = 0;
    virtual void setRegistry(IRegistry* registry) = 0;

    virtual void init() = 0;
    /// Whether the cycle did its work in this frame. An override does its own only when its base did.
    virtual bool update() = 0;
    /// Deactivates the cycle and marks it for removal. It frees nothing.
    virtual void dispose() = 0;
};

using CyclePtr = std::shared_ptr<ICycle>;

} // namespace morvik
