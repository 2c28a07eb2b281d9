/*
 * Gives objects a common on and off switch that callers can query.
 */
#pragma once

#include "platform/core/Object.h"

namespace morvik {

class IActivate : public virtual platform::Object {
public:
    virtual bool isActivated() const = 0;
    virtual void setActivated(bool isActivated) = 0;
};

} // namespace morvik
