#pragma once

#include "platform/core/Error.h"

#include <bit>
#include <cstdint>

namespace morvik {

/// Operations on 32-bit masks. Positions count from 1 for the lowest bit, and position 0 means "no bit".
class BitOperations {
public:
    BitOperations() = delete;

    /// The lowest `length` bits; all of them from 32 on.
    static constexpr std::uint32_t getMask(std::uint32_t length) { return length < WIDTH ? (1U << length) - 1 : ~0U; }

    // A field is `count` bits from `startIndex` upward. Positions that do not exist hold nothing.

    static constexpr std::uint32_t readBits(std::uint32_t value, std::uint32_t startIndex, std::uint32_t count) {
        return isPosition(startIndex) ? (value >> (startIndex - 1)) & getMask(count) : 0;
    }

    static constexpr std::uint32_t cleanBits(std::uint32_t value, std::uint32_t startIndex, std::uint32_t count) {
        return isPosition(startIndex) ? value & ~(getMask(count) << (startIndex - 1)) : value;
    }

    /// An error unless the whole field exists and `setValue` fits into it.
    static constexpr std::uint32_t setBits(std::uint32_t value, std::uint32_t startIndex, std::uint32_t count,
                                           std::uint32_t setValue) {
        if (!isPosition(startIndex) || count > WIDTH - (startIndex - 1) || setValue > getMask(count)) {
            throw platform::Error();
        }
        return cleanBits(value, startIndex, count) | (setValue << (startIndex - 1));
    }

    /// The position of the lowest set bit.
    static constexpr std::uint32_t getStartIndex(std::uint32_t value) { return getLength(getLastNonZeroBit(value)); }
    /// The position of the highest set bit.
    static constexpr std::uint32_t getLength(std::uint32_t value) {
        return WIDTH - static_cast<std::uint32_t>(std::countl_zero(value));
    }

    /// Rounds `value` up, modulo 2^32. An error unless `powerOf2` is one.
    static constexpr std::uint32_t getSmallestMultipleOf(std::uint32_t value, std::uint32_t powerOf2) {
        if (!isPowerOf2(powerOf2)) {
            throw platform::Error();
        }
        return (value + powerOf2 - 1) & ~(powerOf2 - 1);
    }

    /// The lowest set bit alone.
    static constexpr std::uint32_t getLastNonZeroBit(std::uint32_t value) { return value & ~(value - 1); }
    static constexpr std::uint32_t removeLastNonZeroBit(std::uint32_t value) { return value & (value - 1); }
    static constexpr std::uint32_t getNumOfBits(std::uint32_t value) {
        return static_cast<std::uint32_t>(std::popcount(value));
    }

    static constexpr bool isSingleBit(std::uint32_t value) { return std::has_single_bit(value); }
    static constexpr bool isPowerOf2(std::uint32_t value) { return isSingleBit(value); }
    /// Whether every bit of `value` is also set in `comparedVal`.
    static constexpr bool isEqualTo(std::uint32_t value, std::uint32_t comparedVal) {
        return (value & comparedVal) == value;
    }
    /// Whether the two share a bit.
    static constexpr bool isCollideWith(std::uint32_t value, std::uint32_t comparedVal) {
        return (value & comparedVal) != 0;
    }
    static constexpr bool isOdd(std::uint32_t value) { return (value & 1U) != 0; }
    static constexpr bool isEven(std::uint32_t value) { return !isOdd(value); }

private:
    static constexpr std::uint32_t WIDTH = 32;

    static constexpr bool isPosition(std::uint32_t index) { return index >= 1 && index <= WIDTH; }
};

} // namespace morvik
