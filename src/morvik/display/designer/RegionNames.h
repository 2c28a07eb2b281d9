#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace morvik {

/// The regions that a layout operation spans: `"TITLE"`, `{"LEFT", "RIGHT"}`, or `{}` for none, which stands
/// for the designer's whole bounds. A single name, by far the commonest, needs no list.
class RegionNames {
public:
    RegionNames() = default;
    RegionNames(const char* name) : _names(std::string(name)) {}
    RegionNames(std::string_view name) : _names(std::string(name)) {}
    RegionNames(std::string name) : _names(std::move(name)) {}
    RegionNames(std::vector<std::string> names) : _names(std::move(names)) {}

    RegionNames(std::initializer_list<std::string_view> names) {
        if (names.size() == 1) {
            _names = std::string(*names.begin());
        } else {
            _names = std::vector<std::string>(names.begin(), names.end());
        }
    }

    bool isGiven() const { return !std::holds_alternative<std::monostate>(_names); }

    std::span<const std::string> list() const {
        if (const auto* name = std::get_if<std::string>(&_names)) {
            return {name, 1};
        }
        const auto* names = std::get_if<std::vector<std::string>>(&_names);
        return names ? std::span(*names) : std::span<const std::string>();
    }

private:
    std::variant<std::monostate, std::string, std::vector<std::string>> _names;
};

} // namespace morvik
