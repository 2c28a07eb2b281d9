#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace platform {

enum class ControlState { Up, Hover, Down, Disabled, Focused };

/// Something for each state of a control, unselected and selected. An entry that tests false is absent.
template <class T>
class StateMap {
public:
    T defaultValue{};
    T defaultSelectedValue{};

    const T& get(ControlState state, bool isSelected = false) const { return _entries[indexOf(state, isSelected)]; }
    void set(ControlState state, bool isSelected, T value) { _entries[indexOf(state, isSelected)] = std::move(value); }

    /// The state's entry, else the default; a selected control that finds neither looks as an unselected one does.
    const T& resolve(ControlState state, bool isSelected) const {
        if (const T& entry = get(state, isSelected)) {
            return entry;
        }
        if (!isSelected) {
            return defaultValue;
        }
        return defaultSelectedValue ? defaultSelectedValue : resolve(state, false);
    }

private:
    static constexpr std::size_t STATE_COUNT = 5;

    static constexpr std::size_t indexOf(ControlState state, bool isSelected) {
        return static_cast<std::size_t>(state) + (isSelected ? STATE_COUNT : 0);
    }

    std::array<T, 2 * STATE_COUNT> _entries{};
};

} // namespace platform
