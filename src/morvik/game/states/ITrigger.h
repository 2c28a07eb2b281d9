#pragma once

#include "morvik/game/cycle/IDestroy.h"

namespace morvik {

/// Two conditions and an action. When to ask the one and run the other is up to its user.
class ITrigger : public virtual IDestroy {
public:
    virtual bool isTriggered() const = 0;
    virtual bool isConditionValid() const = 0;
    virtual void perform() = 0;
};

} // namespace morvik
