/*
 * Checks how court positions follow the proportions of the stage, once for a tall phone and once
 * for a wide tablet.
 */
#include "quorvane/data/Positions.h"

#include <gtest/gtest.h>

namespace quorvane {

namespace {

TEST(Positions, ATallStageAddsSkyAndAWideOneAddsMargins) {
    const Positions phone({320, 568});
    EXPECT_NEAR(phone.SCALE, 0.410256, 1e-6);
    EXPECT_NEAR(phone.OFFSETX, 0, 1e-9);
    EXPECT_NEAR(phone.PT_COURT_MIDDLE.y, 541.5, 1e-9);
    // The stage is 568 / 0.410256 = 1384.5 court units high, 84.5 more than 1300, and the point
    // moves down by that.
    EXPECT_NEAR(phone.PT_CAGE_BACK_BUFFER.y, 989 + 84.5, 1e-9);

    const Positions tablet({768, 1024});
    // At 1024 / 1300 a court 780 wide takes 614.4 of 768, which leaves 76.8 on either side.
    EXPECT_NEAR(tablet.OFFSETX, 76.8, 1e-9);
    EXPECT_NEAR(tablet.OFFSETY, 0, 1e-9);
    EXPECT_EQ(tablet.PT_COURT_R3.x, 606);
}

} // namespace

} // namespace quorvane
