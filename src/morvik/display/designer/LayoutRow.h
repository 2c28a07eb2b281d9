#pragma once

#include "platform/core/Number.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvik {

/// A width or height that takes an equal share of what the fixed sizes leave.
inline constexpr double SHARED_SIZE = platform::NOT_A_NUMBER;

/// One stretch of a row. It becomes a region, unless it is named "SPACE".
struct LayoutSlot {
    LayoutSlot(std::string_view slotName, double slotWidth = SHARED_SIZE) : name(slotName), width(slotWidth) {}

    std::string name;
    double width;

    friend bool operator==(const LayoutSlot&, const LayoutSlot&) = default;
};

/// A row of slots; with none, a vertical gap. Written `{40, {{"ICON", 40}, {"LABEL", SHARED_SIZE}}}`.
struct LayoutRow {
    double height = SHARED_SIZE;
    std::vector<LayoutSlot> slots = {};
};

} // namespace morvik
