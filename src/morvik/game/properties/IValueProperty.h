#pragma once

#include "morvik/game/properties/IProperty.h"

namespace morvik {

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
