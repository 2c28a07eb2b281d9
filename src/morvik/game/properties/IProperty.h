#pragma once

#include "morvik/game/cycle/IChange.h"
#include "morvik/game/properties/binders/IBinded.h"
#include "platform/core/Callback.h"

#include <string>

namespace morvik {

using ToStringFunc = platform::Callback<std::string()>;

/// A value in the cycle tree, as its binders see it. They are refreshed by the update that follows a change.
class IProperty : public IBinded, public virtual IChange {
public:
    virtual void setToStringFunc(ToStringFunc func) = 0;
    virtual std::string toString() const = 0;
};

} // namespace morvik
