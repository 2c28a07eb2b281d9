/*
 * Holds which control drives each input while a controller is being set up, apart from the record
 * that stores it. The constructor reads the record input by input, `assign` changes the copy, and
 * `writeTo` turns it round into one entry of combined bits per control. The position in
 * `GAME_PAD_INPUTS` links everything: the same index names an input in the table and in
 * `_bindings`.
 */
#include "morvik/display/responses/settings/GamePadBindings.h"

#include "morvik/constants/GamePad.h"
#include "morvik/data/input/GameInputRecord.h"
#include "morvik/util/BitOperations.h"

#include <array>
#include <map>

namespace morvik {
namespace {

// Inputs of one group must stand next to each other, because the setup box starts a new group
// whenever the name differs from that of the row before.
constexpr auto GAME_PAD_INPUTS = std::to_array<GamePadBindings::Input>({
    {"Top", "L1", GamePad::BUTTON_L1},
    {"Top", "R1", GamePad::BUTTON_R1},
    {"Top", "L2", GamePad::BUTTON_L2},
    {"Top", "R2", GamePad::BUTTON_R2},
    {"DPad", "Up", GamePad::PAD_UP},
    {"DPad", "Down", GamePad::PAD_DOWN},
    {"DPad", "Left", GamePad::PAD_LEFT},
    {"DPad", "Right", GamePad::PAD_RIGHT},
    {"Button", "Top Button", GamePad::BUTTON_D},
    {"Button", "Bottom Button", GamePad::BUTTON_A},
    {"Button", "Left Button", GamePad::BUTTON_C},
    {"Button", "Right Button", GamePad::BUTTON_B},
    {"Mid-Buttons", "Back / Share", GamePad::MID_BUTTON_L},
    {"Mid-Buttons", "Start / Option", GamePad::MID_BUTTON_R},
    {"Sticks (Axis)", "L Axis X", GamePad::LEFT_STICK_XAXIS},
    {"Sticks (Axis)", "L Axis Y", GamePad::LEFT_STICK_YAXIS},
    {"Sticks (Axis)", "R Axis X", GamePad::RIGHT_STICK_XAXIS},
    {"Sticks (Axis)", "R Axis Y", GamePad::RIGHT_STICK_YAXIS},
    {"Sticks (Axis)", "L3", GamePad::BUTTON_L3},
    {"Sticks (Axis)", "R3", GamePad::BUTTON_R3},
});

} // namespace

std::string_view GamePadBindings::Input::hint() const {
    // The bits are tested for overlap, not equality, so an input counts as an axis as soon as it
    // shares a bit with the mask.
    if (BitOperations::isCollideWith(bits, GamePad::XAXIS)) {
        return "(Drag the Stick RIGHT)";
    }
    return BitOperations::isCollideWith(bits, GamePad::YAXIS) ? "(Drag the Stick UP)" : "(Press Key)";
}

std::span<const GamePadBindings::Input> GamePadBindings::inputs() {
    return GAME_PAD_INPUTS;
}

GamePadBindings::GamePadBindings(const GameInputRecord& record) {
    // Follows the order of the table, which keeps the indexes of both in step.
    for (const Input& input : inputs()) {
        const std::string controlId = record.getControlId(input.bits);
        _bindings.push_back({controlId, record.isInverted(controlId)});
    }
}

void GamePadBindings::assign(std::size_t input, const std::string& controlId, double value) {
    // A control drives at most one input after this. If it drove "L1" and is now given to "R1",
    // "L1" is left with `NO_CONTROL`.
    for (Binding& binding : _bindings) {
        if (binding.controlId == controlId) {
            binding.controlId = GameInputRecord::NO_CONTROL;
        }
    }
    // Replaces the input's former control too. A value of -0.8 marks the binding as inverted, 0.8
    // does not.
    _bindings.at(input) = {controlId, value < 0};
}

void GamePadBindings::writeTo(GameInputRecord& record) const {
    // A control can come with several inputs, such as both triggers on one axis.
    std::map<std::string, std::uint32_t> bitsByControl;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        const std::uint32_t bits = inputs()[i].bits;
        // Inversion counts only for axis inputs. A button input assigned by a push to -0.8 is
        // marked as inverted in `_bindings`, but is written without `INVERT_AXIS`.
        const bool isInverted = _bindings[i].isInverted && BitOperations::isCollideWith(bits, GamePad::AXIS);
        // A control seen for the first time starts at 0, and each further input adds its bits, so
        // one that drives two inputs is written once with the bits of both.
        bitsByControl[_bindings[i].controlId] |= isInverted ? bits | GamePad::INVERT_AXIS : bits;
    }

    // Read before `clear`, which would otherwise lose the name.
    const platform::Value deviceName = record.getProperty(GamePad::DEVICE_NAME, "Unknown");
    record.clear();
    for (const auto& [controlId, bits] : bitsByControl) {
        record.setProperty(controlId, bits);
    }
    record.setProperty(GamePad::DEVICE_NAME, deviceName);
}

} // namespace morvik
