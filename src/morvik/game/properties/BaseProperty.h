#pragma once

#include "morvik/game/properties/BoundProperty.h"
#include "morvik/game/properties/IValueProperty.h"
#include "platform/core/Value.h"

#include <string>
#include <utility>

namespace morvik {

/// A property of any type that a `platform::Value` can hold. Mind that `init` returns the value to its default.
template <class T>
class BaseProperty : public BoundProperty, public virtual IValueProperty<T> {
public:
    explicit BaseProperty(T value) : _defaultValue(value), _oldValue(value), _value(std::move(value)) {}

    T defaultValue() const final { return _defaultValue; }
    void setDefaultValue(T value) override { _defaultValue = std::move(value); }
    T oldValue() const final { return _oldValue; }
    T value() const final { return _value; }

    void setValue(T value) override {
        if (value != _value) {
            _value = std::move(value);
            setChanged(true);
        }
    }

    std::string defaultToStringFunc() const override { return platform::Value(_value).toText(); }

    void reset(std::string_view type = {}) override {
        BoundProperty::reset(type);
        _value = _oldValue = _defaultValue;
        setChanged(true);
    }

protected:
    void commitValue() override { _oldValue = _value; }
    /// Corrects the value without marking the property changed.
    void storeValue(T value) { _value = std::move(value); }

private:
    T _defaultValue;
    T _oldValue;
    T _value;
};

} // namespace morvik
