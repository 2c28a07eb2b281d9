/*
 * Checks layout arithmetic in numbers that can be followed by hand. A designer starts from its
 * bounds, and regions set by name reduce the content that remains, unless the content is locked.
 * Those names, or the whole bounds, then serve to align, fit or line up display objects. The last
 * tests do the same for a grid of rows, which works out its place when a slot is read.
 */
#include "morvik/display/GUIDesigner.h"
#include "morvik/display/designer/RowGrid.h"
#include "platform/display/tree/Quad.h"
#include "platform/kit/core/Control.h"
#include "platform/stage/NativeStage.h"
#include "support/RuntimeTest.h"

namespace morvik {

using Rect = platform::Rectangle;

class GUIDesignerTest : public platform::RuntimeTest {
protected:
    GUIDesignerTest() : RuntimeTest({.screen = {320, 480, 160}}) { startEngine(); }

    GUIDesigner square{0, 0, 300, 300};
    platform::Quad a{40, 20};
    platform::Quad b{40, 20};
    platform::Quad c{40, 20};
};

TEST_F(GUIDesignerTest, LaysOutADialogBox) {
    // On a screen of 320 by 480 the box is centred at (10, 65) and reaches down to 415.
    GUIDesigner box = GUIDesigner::createCenterGUI(300, 350);
    box.set("BACKGROUND", {0, 0, 320, 480}).set("FOREGROUND", box.bounds());
    box.buildStructure({{60, {{"TITLE"}}}}, {}, Insets{30, -25, 30, -75});
    // Insets run left, top, right, bottom, and negative ones reach outside: x is 10 + 30, y is 65
    // - 25 and the width is 300 - 60.
    EXPECT_EQ(box.getRect("TITLE"), (Rect{40, 40, 240, 60}));
    box.buildStructure({{SHARED_SIZE}, {45, {{"AREA"}}}});
    // The content starts under the title at 40 + 60 = 100 and ends where the area of 45 begins, at
    // 415 - 45 = 370.
    EXPECT_EQ(box.content(), (Rect{10, 100, 300, 270}));

    // While locked, regions can be added inside the area without shrinking the content, as the
    // later check on it confirms.
    box.setContentLocked(true);
    // The insets leave 290 of the width. Two parts of 135 go to its ends with 20 between them,
    // while a single part is centred at 15 + (290 - 135) / 2 = 92.5.
    box.splitHorizontal("TWO", 2, 135, SHARED_SIZE, "AREA", Insets{5, 0, 5, 5});
    box.splitHorizontal("ONE", 1, 135, SHARED_SIZE, "AREA", Insets{5, 0, 5, 5});
    EXPECT_EQ(box.getRect("TWO_1"), (Rect{170, 370, 135, 40}));
    EXPECT_EQ(box.getRect({"TWO_0", "TWO_1"}), (Rect{15, 370, 290, 40}));
    EXPECT_EQ(box.getRect("ONE_0"), (Rect{92.5, 370, 135, 40}));
    EXPECT_EQ(box.content(), (Rect{10, 100, 300, 270}));
    // A clone starts again from the bounds and does not take over the reduced content.
    EXPECT_EQ(box.clone().content(), box.bounds());
}

TEST_F(GUIDesignerTest, ARegionWithoutHeightDocksOnBothAxes) {
    // The line is as wide as the bounds, which uses up the width, and its zero height at y 20
    // leaves the 80 below it.
    EXPECT_EQ(GUIDesigner(0, 0, 100, 100).set("LINE", {0, 20, 100, 0}).content(), (Rect{0, 20, 0, 80}));
}

TEST_F(GUIDesignerTest, OnlyInsetsAndDisplayObjectsCutToWholeNumbers) {
    square.set("A", {10.7, -3.2, 50, 50});
    EXPECT_EQ(square.getRect("A").x, 10.7);
    // With insets the sums 11.2 and -2.7 are cut towards zero, to 11 and -2. Without insets the
    // fraction stays.
    EXPECT_EQ(square.getRect("A", Insets{0.5, 0.5, 0, 0}), (Rect{11, -2, 49, 49}));
    // Placing an object gives 10 and not the 11 that cutting the sum of 11.2 would give, so the
    // two forms are not interchangeable.
    EXPECT_EQ(square.getRect("A", Insets{0.5, 0, 0, 0}, a).x(), 10);
    // An inset that is not a number turns x and width into 0 but leaves the other axis alone.
    EXPECT_EQ(square.getRect("A", Insets{platform::NOT_A_NUMBER, 0, 0, 0}), (Rect{0, -3, 0, 50}));
}

TEST_F(GUIDesignerTest, SharesAndProportions) {
    square.splitVertical("V", 3);
    // By default gaps are as large as the parts: three parts and two gaps share 300, so each is 60
    // and the second part starts at 120.
    EXPECT_EQ(square.getRect("V_1"), (Rect{0, 120, 300, 60}));
    // The last argument turns sizes into shares: rows of 1 and 2 become 100 and 200, and columns
    // of 1 and 3 become 75 and 225.
    square.buildStructure({{1}, {2, {{"a", 1}, {"b", 3}}}}, {}, {}, true);
    EXPECT_EQ(square.getRect("b"), (Rect{75, 100, 225, 200}));
    // With even gaps the free space is 300 - 20 - 100 = 180, so "d" starts at 10 + 50 + 180. With
    // even widths each object gets (300 - 10 - 20) / 2 = 135.
    square.buildStructure({GUIDesigner::buildEvenGapRow(40, 10, 10, {{"c", 50}, {"d", 50}}),
                           GUIDesigner::buildEvenObjectWidthRow(40, 10, 0, 20, {"e", "f"})});
    EXPECT_EQ(square.getRect("d"), (Rect{240, 0, 50, 40}));
    EXPECT_EQ(square.getRect("f"), (Rect{165, 40, 135, 40}));
}

TEST_F(GUIDesignerTest, AlignsOnlyTheAxesThatHaveABit) {
    a.setX(7);
    square.align({}, a, Border::BOTTOM, 5);
    EXPECT_EQ(a.bounds(), (Rect{7, 275, 40, 20}));
    // Without a horizontal bit the point lies at the right end of the edge, not at its middle.
    EXPECT_EQ(square.getPoint({}, Border::TOP), (platform::Point{300, 0}));
}

TEST_F(GUIDesignerTest, RunsLeaveTheirEdgeOrAreCentredAsAWhole) {
    struct Case {
        Border border;
        double gap;
        std::vector<double> xs;
    };
    // From the right edge the run goes leftwards in steps of 40 + 5. Centred with a gap of 10, it
    // is 140 long and starts at 80. Without a valid gap, each object is centred by itself.
    for (const Case& run : {Case{Border::TOP_RIGHT, 5, {260, 215, 170}},
                            {Border::CENTER, 10, {80, 130, 180}},
                            {Border::CENTER, platform::NOT_A_NUMBER, {130, 130, 130}}}) {
        square.alignMultiple({}, {&a, &b, &c}, Style::HORIZONTAL, run.border, run.gap);
        EXPECT_EQ((std::vector{a.x(), b.x(), c.x()}), run.xs);
    }
    // A null inside the run keeps its slot: three heights and two gaps make 80, so the run starts
    // at 110 and its third place is 170.
    square.alignMultiple({}, {&a, nullptr, &c}, Style::VERTICAL, Border::MIDDLE, 10);
    EXPECT_EQ((std::vector{a.y(), c.y()}), (std::vector<double>{110, 170}));
}

TEST_F(GUIDesignerTest, FitsInsideOrCovers) {
    constexpr double NONE = platform::NOT_A_NUMBER;
    EXPECT_EQ(square.fit({}, Rect{0, 0, 100, 50}, NONE, NONE, false), (Rect{0, 75, 300, 150}));
    // By default the picture covers the bounds, so it doubles to 600 by 300. It keeps x at 0 and
    // is not centred on the overflow.
    EXPECT_EQ(square.fit({}, Rect{0, 0, 100, 50}), (Rect{0, 0, 600, 300}));
    EXPECT_EQ(square.fit({}, a, 80, NONE, false).bounds(), (Rect{110, 130, 80, 40}));
    // An empty picture has no proportions to keep and comes back empty.
    EXPECT_EQ(square.fit({}, Rect{}), Rect{});
}

TEST_F(GUIDesignerTest, AScaledControlIsPlacedByTheSizeThatItShows) {
    const auto control = platform::create<platform::Control>();
    control->setSize(100, 50);
    // The control of 100 by 50 now shows at 200 by 100, and the alignment below has to use that
    // size to reach (100, 200).
    EXPECT_EQ(square.fit({}, *control, 200, platform::NOT_A_NUMBER, false).bounds(), (Rect{50, 100, 200, 100}));
    square.align({}, *control, Border::BOTTOM_RIGHT);
    GUIDesigner::setPivot({control.get()}, Border::MIDDLE_CENTER);
    EXPECT_EQ(control->bounds(), (Rect{100, 200, 200, 100}));
}

TEST_F(GUIDesignerTest, MovingAPivotKeepsTheObjectInPlace) {
    GUIDesigner::setPivot({&a, nullptr}, Border::RIGHT);
    EXPECT_EQ(a.bounds(), (Rect{0, 0, 40, 20}));
    // The position follows the pivot to the right edge, at half the height since no vertical bit
    // is given. The null in the list is skipped.
    EXPECT_EQ((platform::Point{a.x(), a.y()}), (platform::Point{40, 10}));
}

TEST_F(GUIDesignerTest, RefusesWhatItCannotLayOut) {
    square.set("A", {0, 0, 10, 10});
    EXPECT_THROW(square.set("A", {0, 0, 99, 99}), platform::Error);
    // The refused second "A" must leave the content exactly as the first one made it.
    EXPECT_EQ(square.content(), (Rect{10, 10, 290, 290}));
    EXPECT_THROW(square.getRect({"A", "B"}), platform::Error);
    EXPECT_THROW(square.getRect(std::vector<std::string>()), platform::Error);
    // A null is accepted inside a run but not as its first object.
    EXPECT_THROW(square.alignMultiple({}, {nullptr, &a}), platform::Error);
}

TEST_F(GUIDesignerTest, TheTabletMultiplierStepsDownUntilTheScreenCoversTheBounds) {
    // A screen of 1280 by 800 over bounds of 500 by 360: at most 2.2 covers the height.
    const platform::NativeStage screen({1280, 800, 160});
    const GUIDesigner designer(0, 0, 500, 360);
    // Values that are too large go down in steps of 0.5: 3.0 passes 2.5 and stops at 2.0, and 2.7
    // stops at 2.2. The result never goes below 0.5, which also answers NaN and infinity.
    for (const auto& [asked, given] : {std::pair{2.0, 2.0},
                                       {3.0, 2.0},
                                       {2.7, 2.2},
                                       {0.7, 0.7},
                                       {0.4, 0.5},
                                       {platform::NOT_A_NUMBER, 0.5},
                                       {platform::INFINITE, 0.5},
                                       {1e300, 2.0}}) {
        EXPECT_DOUBLE_EQ(designer.getTabletMultiplier(screen, asked), given) << asked;
    }
    // At 1e17 a double cannot represent a change of 0.5, so subtracting step by step would never
    // end.
    EXPECT_EQ(GUIDesigner(0, 0, 5000, 5000).getTabletMultiplier(screen, 1e17), 0.5);
}

TEST_F(GUIDesignerTest, ARowGridIsPlacedWhenItIsRead) {
    RowGrid grid =
        RowGrid::buildStructure({{40, {{"A", 100}, {"SPACE", 20}, {"B", 50}}}, {30, {{"C", 170}}}}, true, 10, 20);
    grid.setBottomDocked(true);
    // Between margins of 10 and 20, the 70 of both rows are centred from y 200, so "C" lies at
    // 240. Centring goes before docking while both are set.
    EXPECT_EQ(grid.getPoint("C"), (platform::Point{0, 240}));
    grid.setVerticalCenter(false);
    EXPECT_EQ(grid.getPoint("C").y, 240); // held until another slot is read
    // Reading "B" places the grid anew, now docked at 480 - 20 - 70 = 390. The insets then cut the
    // joint rectangle of 170 by 70.
    EXPECT_EQ(grid.getRect({"B", "C"}, {10, 5, 20, 15}), (Rect{10, 395, 140, 50}));
    EXPECT_THROW(grid.addSlotInfo("A", {}), platform::Error);
    // "SPACE" takes up width in its row but is no slot that can be read.
    EXPECT_THROW(grid.getPoint("SPACE"), platform::Error);
}

TEST_F(GUIDesignerTest, ARowGridSpreadsRowsOverTheStage) {
    const RowGrid grid =
        RowGrid::buildStructure({RowGrid::buildEvenGapRow(40, 10, 10, {{"A", 50}, {"B", 50}, {"C", 50}}),
                                 RowGrid::buildEvenObjectWidthRow(40, 10, 10, 5, {"D", "E"})});
    // The gaps are (320 - 20 - 150) / 2 = 75, so "B" starts at 10 + 50 + 75.
    EXPECT_EQ(grid.get("B")->x, 135);
    EXPECT_EQ(*grid.get("E"), (Rect{162.5, 40, 147.5, 40}));
    EXPECT_EQ(grid.createBackground({5, 5, 5, 5}, platform::create<platform::Quad>(1, 1))->bounds(),
              (Rect{5, 5, 300, 70}));

    // A name that comes again as the last one is not followed by a gap, wherever it stands.
    RowGrid repeated = RowGrid::buildStructure({RowGrid::buildEvenObjectWidthRow(40, 10, 0, 5, {"D", "E", "D"})});
    // Each width is (320 - 10 - 2 * 5) / 3 = 100. The first "D" ends at 110 and "E" follows
    // directly, then a gap of 5 leads to 215.
    EXPECT_EQ(repeated.get("E")->x, 110);
    EXPECT_EQ(*repeated.get("D"), (Rect{215, 0, 100, 40})) << "the second D replaces the first";
    EXPECT_EQ(repeated.width(), 315);
}

} // namespace morvik
