/*
 * Checks helpers that number the bits of a 32-bit value from 1 at the low end to 32 at the top,
 * and that throw when a field or an argument does not fit.
 */
#include "morvik/util/BitOperations.h"

#include <gtest/gtest.h>

namespace morvik {

TEST(BitOperationsTest, PositionsCountFromOneAndIncludeTheTopBit) {
    struct Case {
        std::uint32_t value, start, length, count;
    };
    // 12 is binary 1100: its lowest set bit is at 3, its highest at 4, and two are set. Zero gives
    // 0 for all three.
    for (const Case& c : {Case{0, 0, 0, 0}, {1, 1, 1, 1}, {12, 3, 4, 2}, {0x80000000, 32, 32, 1}, {~0U, 1, 32, 32}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BitOperations::getStartIndex(c.value), c.start);
        EXPECT_EQ(BitOperations::getLength(c.value), c.length);
        EXPECT_EQ(BitOperations::getNumOfBits(c.value), c.count);
    }
}

TEST(BitOperationsTest, FieldsAreReadClearedAndSet) {
    EXPECT_EQ(BitOperations::readBits(0xF0, 5, 4), 15U);
    EXPECT_EQ(BitOperations::readBits(~0U, 1, 32), ~0U);
    EXPECT_EQ(BitOperations::cleanBits(0xFF, 3, 2), 0xF3U);
    EXPECT_EQ(BitOperations::setBits(0xFF, 3, 2, 1), 0xF7U);
    // The value 4 needs three bits and the field has two. In the next check, a two-bit field from
    // 32 would reach position 33.
    EXPECT_THROW(BitOperations::setBits(0, 3, 2, 4), platform::Error);
    EXPECT_THROW(BitOperations::setBits(0, 32, 2, 0), platform::Error);
}

TEST(BitOperationsTest, RoundsUpToPowersOfTwoOnly) {
    EXPECT_EQ(BitOperations::getSmallestMultipleOf(13, 8), 16U);
    EXPECT_EQ(BitOperations::getSmallestMultipleOf(16, 8), 16U);
    EXPECT_THROW(BitOperations::getSmallestMultipleOf(13, 6), platform::Error);
}

} // namespace morvik
