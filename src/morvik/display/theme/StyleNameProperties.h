#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace morvik {

struct ObjectProperty {
    std::string propertyName;
    platform::Value value;
};

/// The property values that each style name stands for.
class StyleNameProperties {
public:
    /// Gives a property to some target; false when the target cannot take it.
    using Writer = platform::Callback<bool(const ObjectProperty&)>;

    /// Of two values for one property, the later wins.
    void add(std::string_view styleName, std::string_view propertyName, platform::Value value);

    /// Writes the name's properties in order. One that is refused is logged and skipped.
    void apply(std::string_view styleName, const Writer& write) const;

    static constexpr std::string_view NOT_APPLIED = "[WARNING] DisplayObject not apply theme style property:";

private:
    std::map<std::string, std::vector<ObjectProperty>, std::less<>> _properties;
};

} // namespace morvik
