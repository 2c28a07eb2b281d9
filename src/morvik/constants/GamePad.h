#pragma once

#include <cstdint>
#include <string_view>

namespace morvik {

/// The abstract inputs that a controller's own controls are mapped to, one bit each.
struct GamePad {
    /// The key under which a controller's record keeps the name of its device.
    static constexpr std::string_view DEVICE_NAME = "deviceName";

    static constexpr std::uint32_t LEFT_STICK_XAXIS = 1U << 0;
    static constexpr std::uint32_t LEFT_STICK_YAXIS = 1U << 1;
    static constexpr std::uint32_t RIGHT_STICK_XAXIS = 1U << 2;
    static constexpr std::uint32_t RIGHT_STICK_YAXIS = 1U << 3;
    static constexpr std::uint32_t XAXIS = LEFT_STICK_XAXIS | RIGHT_STICK_XAXIS;
    static constexpr std::uint32_t YAXIS = LEFT_STICK_YAXIS | RIGHT_STICK_YAXIS;
    static constexpr std::uint32_t AXIS = XAXIS | YAXIS;

    static constexpr std::uint32_t PAD_UP = 1U << 4;
    static constexpr std::uint32_t PAD_DOWN = 1U << 5;
    static constexpr std::uint32_t PAD_LEFT = 1U << 6;
    static constexpr std::uint32_t PAD_RIGHT = 1U << 7;

    static constexpr std::uint32_t BUTTON_A = 1U << 8;  // bottom
    static constexpr std::uint32_t BUTTON_B = 1U << 9;  // right
    static constexpr std::uint32_t BUTTON_C = 1U << 10; // left
    static constexpr std::uint32_t BUTTON_D = 1U << 11; // top

    static constexpr std::uint32_t BUTTON_L1 = 1U << 12; // shoulders
    static constexpr std::uint32_t BUTTON_R1 = 1U << 13;
    static constexpr std::uint32_t BUTTON_L2 = 1U << 14; // triggers
    static constexpr std::uint32_t BUTTON_R2 = 1U << 15;
    static constexpr std::uint32_t BUTTON_L3 = 1U << 16; // sticks pressed
    static constexpr std::uint32_t BUTTON_R3 = 1U << 17;

    static constexpr std::uint32_t MID_BUTTON_L = 1U << 18; // back or share
    static constexpr std::uint32_t MID_BUTTON_R = 1U << 19; // start or options

    /// Added to an axis that runs the other way.
    static constexpr std::uint32_t INVERT_AXIS = 1U << 20;
    static constexpr std::uint32_t EMPTY = 0;
};

} // namespace morvik
