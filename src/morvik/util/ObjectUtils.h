#pragma once

#include "platform/core/Value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morvik {

/// Operations on maps of named values, of any map type.
class ObjectUtils {
public:
    ObjectUtils() = delete;

    template <class Map>
    static std::size_t length(const Map& object) {
        return object.size();
    }

    template <class Map>
    static bool hasProperty(const Map& object) {
        return !object.empty();
    }

    /// The entries of both, `second` winning on a shared name; none when there are no entries at all.
    template <class Map>
    static std::optional<Map> mergeObjects(Map first, const Map& second) {
        for (const auto& [name, value] : second) {
            first[name] = value;
        }
        return first.empty() ? std::nullopt : std::optional(std::move(first));
    }

    template <class Map>
    static std::optional<Map> clone(const Map& object) {
        return mergeObjects(object, Map());
    }

    /// The texts and nested parameters in a list or a map, each percent-encoded. Other values are left out.
    static std::string getValuesAsString(const platform::Value& object, std::string_view delimiter = ",");
};

} // namespace morvik
