#pragma once

#include "morvik/data/records/ObjectRecord.h"

#include <cstdint>
#include <string>

namespace morvik {

/// One controller's map, kept across runs: each control id holds the `GamePad` bits that it drives.
class GameInputRecord : public ObjectRecord {
public:
    /// Stands for the control of an input that has none. No real control is called this.
    static constexpr std::string_view NO_CONTROL = " ";

    /// `id` is the device's.
    explicit GameInputRecord(std::string_view id) : ObjectRecord(id) {}

    /// A control that drives any of these inputs.
    std::string getControlId(std::uint32_t gamePadId) const;
    /// 0 for a control that is not mapped.
    std::uint32_t getGamePadId(std::string_view controlId) const;
    /// Only an axis can be inverted.
    bool isInverted(std::string_view controlId) const;
};

} // namespace morvik
