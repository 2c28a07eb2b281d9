/*
 * Holds the default control maps for three kinds of controller and copies them into a record. Each
 * constructor fills the `_mapping` table of the base class, from a control id to `GamePad` bits,
 * and `writeTo` stores it entry by entry. From then on the record is what gets read, so changing a
 * table does not alter records that are already filled.
 */
#include "morvik/data/input/GameInputMappings.h"

#include "morvik/constants/GamePad.h"
#include "morvik/data/input/GameInputRecord.h"

namespace morvik {

// Does not clear the record first, so entries under other names would survive; `prepareRecord` in
// GameInputManager.cpp calls it only when there is no record yet.
void BaseGameInputMapping::writeTo(GameInputRecord& setting) const {
    for (const auto& [controlId, inputs] : _mapping) {
        setting.setProperty(controlId, inputs);
    }
}

// Button numbers carry on after the axes: AXIS_0 to AXIS_3, then BUTTON_4 onwards. BUTTON_4 is
// stored as BUTTON_A, 1 << 8, or 256.
XBox360Mapping::XBox360Mapping() {
    _mapping = {
        {"AXIS_0", GamePad::LEFT_STICK_XAXIS},  {"AXIS_1", GamePad::LEFT_STICK_YAXIS},
        {"AXIS_2", GamePad::RIGHT_STICK_XAXIS}, {"AXIS_3", GamePad::RIGHT_STICK_YAXIS},
        {"BUTTON_16", GamePad::PAD_UP},         {"BUTTON_17", GamePad::PAD_DOWN},
        {"BUTTON_18", GamePad::PAD_LEFT},       {"BUTTON_19", GamePad::PAD_RIGHT},
        {"BUTTON_4", GamePad::BUTTON_A},        {"BUTTON_5", GamePad::BUTTON_B},
        {"BUTTON_6", GamePad::BUTTON_C},        {"BUTTON_7", GamePad::BUTTON_D},
        {"BUTTON_8", GamePad::BUTTON_L1},       {"BUTTON_9", GamePad::BUTTON_R1},
        {"BUTTON_10", GamePad::BUTTON_L2},      {"BUTTON_11", GamePad::BUTTON_R2},
        {"BUTTON_14", GamePad::BUTTON_L3},      {"BUTTON_15", GamePad::BUTTON_R3},
        {"BUTTON_12", GamePad::MID_BUTTON_L},   {"BUTTON_13", GamePad::MID_BUTTON_R},
    };
}

// Here five axes come first, so the buttons start at 5. AXIS_2 holds two bits, 16384 + 32768 =
// 49152, so looking up the control of either trigger finds this axis.
RockCandyMapping_XP::RockCandyMapping_XP() {
    _mapping = {
        {"AXIS_0", GamePad::LEFT_STICK_XAXIS},
        {"AXIS_1", GamePad::LEFT_STICK_YAXIS},
        {"AXIS_3", GamePad::RIGHT_STICK_XAXIS},
        {"AXIS_4", GamePad::RIGHT_STICK_YAXIS},
        {"BUTTON_5", GamePad::PAD_UP},
        {"BUTTON_6", GamePad::PAD_DOWN},
        {"BUTTON_7", GamePad::PAD_LEFT},
        {"BUTTON_8", GamePad::PAD_RIGHT},
        {"BUTTON_9", GamePad::BUTTON_A},
        {"BUTTON_10", GamePad::BUTTON_B},
        {"BUTTON_11", GamePad::BUTTON_C},
        {"BUTTON_12", GamePad::BUTTON_D},
        {"BUTTON_13", GamePad::BUTTON_L1},
        {"BUTTON_14", GamePad::BUTTON_R1},
        {"AXIS_2", GamePad::BUTTON_L2 | GamePad::BUTTON_R2},
        {"BUTTON_17", GamePad::BUTTON_L3},
        {"BUTTON_18", GamePad::BUTTON_R3},
        {"BUTTON_15", GamePad::MID_BUTTON_L},
        {"BUTTON_16", GamePad::MID_BUTTON_R},
    };
}

// The triggers take AXIS_3 and AXIS_4, which splits the right stick between 2 and 5. BUTTON_16 and
// BUTTON_17 have no entry, so a record filled from this map gives 0 for them.
PS4Mapping::PS4Mapping() {
    _mapping = {
        {"AXIS_0", GamePad::LEFT_STICK_XAXIS},  {"AXIS_1", GamePad::LEFT_STICK_YAXIS},
        {"AXIS_2", GamePad::RIGHT_STICK_XAXIS}, {"AXIS_5", GamePad::RIGHT_STICK_YAXIS},
        {"BUTTON_6", GamePad::PAD_UP},          {"BUTTON_7", GamePad::PAD_DOWN},
        {"BUTTON_8", GamePad::PAD_LEFT},        {"BUTTON_9", GamePad::PAD_RIGHT},
        {"BUTTON_11", GamePad::BUTTON_A},       {"BUTTON_12", GamePad::BUTTON_B},
        {"BUTTON_10", GamePad::BUTTON_C},       {"BUTTON_13", GamePad::BUTTON_D},
        {"BUTTON_14", GamePad::BUTTON_L1},      {"BUTTON_15", GamePad::BUTTON_R1},
        {"AXIS_3", GamePad::BUTTON_L2},         {"AXIS_4", GamePad::BUTTON_R2},
        {"BUTTON_20", GamePad::BUTTON_L3},      {"BUTTON_21", GamePad::BUTTON_R3},
        {"BUTTON_18", GamePad::MID_BUTTON_L},   {"BUTTON_19", GamePad::MID_BUTTON_R},
    };
}

} // namespace morvik
