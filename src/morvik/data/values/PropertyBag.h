#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"

#include <string>
#include <string_view>
#include <utility>

namespace morvik {

/// A map that is shared rather than copied. Held as a parameter, it is rendered (as JSON) only when its
/// address is, so whatever is written into it meanwhile, such as a shortened link, shows up there.
class PropertyBag : public virtual platform::Object {
public:
    const platform::Value::Map& values() const { return _values; }
    bool hasOwnProperty(std::string_view name) const { return _values.contains(name); }

    /// Absent when there is no such property.
    virtual platform::Value get(std::string_view name) const {
        const auto found = _values.find(name);
        return found != _values.end() ? found->second : platform::Value();
    }

    /// Stores `value` as it is, with no checks.
    virtual void set(std::string_view name, platform::Value value) {
        _values.insert_or_assign(std::string(name), std::move(value));
    }

private:
    platform::Value::Map _values;
};

} // namespace morvik
