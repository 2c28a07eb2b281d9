#pragma once

#include "morvik/game/cycle/IChange.h"
#include "morvik/game/properties/binders/IBinded.h"

#include <functional>
#include <string>

namespace morvik {

using ToStringFunc = std::function<std::string()>;

/// A value in the cycle tree, as its binders see it. They are refreshed by the update that follows a change.
class IProperty : public IBinded, public virtual IChange {
public:
    virtual void setToStringFunc(ToStringFunc func) = 0;
    virtual std::string toString() const = 0;
};

/// A property with its value.
template <class T>
class IValueProperty : public virtual IProperty {
public:
    /// What `init` and `reset` return to.
    virtual T defaultValue() const = 0;
    virtual void setDefaultValue(T value) = 0;
    /// The value at the last refresh.
    virtual T oldValue() const = 0;
    virtual T value() const = 0;
    virtual void setValue(T value) = 0;
};

} // namespace morvik
