#pragma once

#include "morvik/game/cycle/IBasicCycle.h"
#include "morvik/game/properties/binders/IBinder.h"

namespace morvik {

/// Owns binders, and destroys those that it still has when it is destroyed.
class IBinded : public virtual IBasicCycle {
public:
    /// A new binder is refreshed at once.
    virtual void addBinder(BinderPtr binder) = 0;
    virtual void removeBinder(const IBinder& binder) = 0;
    virtual void removeAllBinders() = 0;
    virtual void refreshBinders() = 0;
};

} // namespace morvik
