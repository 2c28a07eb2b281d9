#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvik {

class GameInputRecord;

/// A working copy of a controller's map, seen from the inputs: which control drives each of the twenty.
class GamePadBindings {
public:
    struct Input {
        std::string_view group;
        std::string_view label;
        std::uint32_t bits;

        /// What the player is asked to do to assign a control.
        std::string_view hint() const;
    };

    /// In the order in which they are shown. The labels are unique.
    static std::span<const Input> inputs();

    explicit GamePadBindings(const GameInputRecord& record);

    /// `GameInputRecord::NO_CONTROL` for an input that has none.
    const std::string& controlIdOf(std::size_t input) const { return _bindings.at(input).controlId; }

    /// Takes the control from the inputs that it drove. An axis that was pushed to a negative `value` is inverted.
    void assign(std::size_t input, const std::string& controlId, double value);

    /// Replaces all that the record holds but the name of its device.
    void writeTo(GameInputRecord& record) const;

private:
    struct Binding {
        std::string controlId;
        bool isInverted;
    };

    std::vector<Binding> _bindings; // one for each input
};

} // namespace morvik
