/*
 * Shuffles three items many times with each algorithm and checks that all six orders come up about
 * equally often.
 */
#include "morvik/util/Shuffle.h"
#include "support/RuntimeTest.h"

namespace morvik {

class ShuffleTest : public platform::RuntimeTest {};

TEST_F(ShuffleTest, EveryOrderIsEquallyLikely) {
    for (const std::string_view type : {Shuffle::MODERN_APPROACH, Shuffle::INSIDE_OUT_APPROACH}) {
        std::map<std::vector<int>, int> counts;
        for (int round = 0; round < 6000; ++round) {
            std::vector items{1, 2, 3};
            const std::vector order = Shuffle::toArray(type, items);
            // MODERN_APPROACH shuffles its input in place, so items matches the result; the other
            // approach leaves items as they were.
            ASSERT_EQ(items, type == Shuffle::MODERN_APPROACH ? order : (std::vector{1, 2, 3}));
            ++counts[order];
        }
        EXPECT_EQ(counts.size(), 6U);
        for (const auto& [order, count] : counts) {
            // 6000 rounds over 3! = 6 orders give 1000 each.
            EXPECT_NEAR(count, 1000, 100) << type;
        }
    }
}

} // namespace morvik
