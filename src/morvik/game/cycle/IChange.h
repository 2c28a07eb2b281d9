#pragma once

#include "platform/core/Object.h"

namespace morvik {

/// A flag that lets an update skip its work. Setters raise it only when a value really changes.
class IChange : public virtual platform::Object {
public:
    virtual bool hasChanged() const = 0;
    virtual void setChanged(bool hasChanged) = 0;
};

} // namespace morvik
