#pragma once

#include "platform/core/Value.h"
#include "platform/display/tree/DisplayObject.h"

#include <string_view>

namespace morvik {

/// The properties of a display object by name, for what is described as data: accessories, feeds and theme entries.
///
/// The names are the object's numbers ("x", "alpha", "value" and so on), and, where it has them: "visible",
/// "touchable", "isEnabled", "isSelected", "text", "wordWrap", "prompt", "label", "defaultIcon", "gap", "minWidth",
/// "minHeight", and "paddingTop" with its three siblings.
class ControlProperties {
public:
    ControlProperties() = delete;

    /// Absent when the object has no such property.
    static platform::Value get(platform::DisplayObject& object, std::string_view name);
    static bool has(platform::DisplayObject& object, std::string_view name) { return !get(object, name).isAbsent(); }

    /// False when the object has no such property.
    static bool trySet(platform::DisplayObject& object, std::string_view name, const platform::Value& value);
    /// An error when the object has no such property.
    static void set(platform::DisplayObject& object, std::string_view name, const platform::Value& value);
};

} // namespace morvik
