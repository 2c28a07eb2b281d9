#pragma once

#include "morvik/game/cycle/IDestroy.h"

#include <memory>

namespace morvik {

class IProperty;

/// Shows a property somewhere.
class IBinder : public virtual IDestroy {
public:
    /// Must not ask a disposed property for its text.
    virtual void refresh(IProperty& property) = 0;
};

using BinderPtr = std::shared_ptr<IBinder>;

} // namespace morvik
