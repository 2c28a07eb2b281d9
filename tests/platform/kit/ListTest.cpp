/*
 * Runs touches, flings, wheel turns and data changes through lists and checks the scroll position
 * and selection they leave behind. showRows() puts twenty rows in a view from y 100 to 300, while
 * makePager() sets up four horizontal pages and records where scrolling comes to rest. Motion
 * takes time, so tests call settle() before they look at a final position.
 */
#include "platform/kit/KitTest.h"
#include "platform/kit/layout/TiledLayout.h"
#include "platform/kit/list/GroupedList.h"
#include "platform/kit/list/PickerList.h"
#include "platform/kit/range/Slider.h"

namespace platform {
namespace {

class ListTest : public KitTest {
protected:
    /// Twenty rows of 50 in a height of 200.
    void showRows() {
        list->setDataProvider(numbers(20));
        list->addItemRendererSetup([](ItemRenderer& row) { row.setHeight(50); });
        show(list, {0, 100, 300, 200});
    }

    /// Four pages of 300.
    void makePager() {
        const auto layout = create<TiledRowsLayout>();
        layout->setPaging(Paging::Horizontal);
        list->setLayout(layout);
        list->setSnapToPages(true);
        list->setDataProvider(numbers(4));
        list->addItemRendererSetup([](ItemRenderer& row) { row.setSize(300, 200); });
        // Scroll events also arrive in mid-motion, so the check keeps only those sent at rest. The
        // listener is added before the list is shown, or the first rest would be missed.
        list->addEventListener(Event::SCROLL, [this] {
            if (!list->isScrolling()) {
                restingPlaces.push_back(list->horizontalScrollPosition());
            }
        });
    }

    void settle() {
        EXPECT_TRUE(stepUntil([this] { return !list->isScrolling(); }, 3));
    }

    std::shared_ptr<List> list = create<List>();
    std::vector<double> restingPlaces;
};

TEST_F(ListTest, ATapSelectsButADragScrollsOnAndPressesNothing) {
    showRows();
    const int& changes = countOf(*list, Event::CHANGE);
    press({100, 175});
    // A wobble this small still counts as a tap. The finger is 75 below the list's top, which is
    // in row 1.
    moveTo({102, 178});
    release({102, 178});
    EXPECT_EQ(list->selectedIndex(), 1);

    drag({100, 280}, {100, 180}, 0.1);
    const double atRelease = list->verticalScrollPosition();
    settle();
    EXPECT_GT(list->verticalScrollPosition(), atRelease + 100);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(list->itemRenderers().front()->isVisible());
}

TEST_F(ListTest, AFingerThatStopsFlingsNothingAndOneThatLandsCatches) {
    showRows();
    press({100, 280});
    moveTo({100, 180});
    // The pause lets the finger's speed lapse, so the release leaves the list close to the 100 it
    // was dragged.
    step(0.3);
    release({100, 180});
    settle();
    EXPECT_NEAR(list->verticalScrollPosition(), 100, 10);

    drag({100, 280}, {100, 180}, 0.1);
    // A touch that lands on a moving list only stops it and selects nothing.
    tap({100, 200});
    const double caught = list->verticalScrollPosition();
    settle();
    EXPECT_EQ(list->verticalScrollPosition(), caught);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ListTest, SpringsBackFromBothEnds) {
    showRows();
    press({100, 110});
    moveTo({100, 600});
    // The finger goes 490 past the start, but the list resists and follows by less than 120.
    EXPECT_LT(list->verticalScrollPosition(), -20);
    EXPECT_GT(list->verticalScrollPosition(), -120);
    release({100, 600});
    settle();
    EXPECT_EQ(list->verticalScrollPosition(), 0);

    list->setVerticalScrollPosition(600);
    drag({100, 280}, {100, 130}, 0.05);
    settle();
    // The end is at 20 * 50 - 200 = 800, and the fling from 600 overruns it before springing back.
    EXPECT_EQ(list->verticalScrollPosition(), 800);
}

TEST_F(ListTest, ADragSurvivesTheLossOfItsRow) {
    showRows();
    press({100, 280});
    moveTo({100, 200});
    // This replaces the rows while one of them holds the touch. The drag must carry on without it
    // and still come to rest, which settle() checks.
    list->setItemRendererFactory([] { return create<ListItemRenderer>(); });
    frame();
    release({100, 200});
    settle();
}

TEST_F(ListTest, WheelNotchesAddUp) {
    showRows();
    list->setVerticalScrollStep(40);
    turnWheel({100, 150}, {0, 1});
    // The second turn adds to the goal of the first, not to the position reached so far: (1 + 2) *
    // 40 = 120.
    turnWheel({100, 150}, {0, 2});
    settle();
    EXPECT_EQ(list->verticalScrollPosition(), 120);
}

TEST_F(ListTest, ASliderInARowKeepsItsTouch) {
    list->addItemRendererSetup([](ItemRenderer& row) {
        // The infinite gap pushes the slider to the row's right end, x 200 to 300, so a finger at
        // 250 means 0.5.
        row.setAccessoryGap(INFINITE);
        row.accessoryFunction = [](const Value&) {
            auto slider = create<Slider>();
            slider->setSize(100, 40);
            return slider;
        };
    });
    showRows();
    const auto& slider = dynamic_cast<Slider&>(*list->itemRenderers()[1]->accessory());
    drag({210, 175}, {250, 110});
    EXPECT_EQ(slider.value(), 0.5);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_EQ(list->selectedIndex(), -1);

    list->dataProvider()->updateItemAt(1);
    frame();
    EXPECT_EQ(list->itemRenderers()[1]->accessory().get(), &slider);
}

TEST_F(ListTest, PagesSnapAndReportEachRestOnce) {
    makePager();
    // A page asked for before the list is shown is kept until its layout, which gives the first
    // rest at 300.
    list->scrollToPageIndex(1, 0);
    show(list, {0, 100, 300, 200});
    EXPECT_EQ(list->horizontalPageCount(), 4);

    drag({200, 200}, {160, 200}, 0.05); // a flick
    EXPECT_EQ(list->horizontalPageIndex(), 2);
    settle();
    // A slow drag of 60 is too little to turn a page of 300, so the list returns to 600 and
    // reports that rest again.
    drag({100, 200}, {160, 200}, 1); // slow and short
    settle();
    list->scrollToPageIndex(9, 0);
    EXPECT_EQ(list->horizontalPageIndex(), 3);
    settle();
    // The list already rests on this page, so nothing is recorded. The two wheel notches that
    // follow turn one page between them, from 900 to 600.
    list->scrollToPageIndex(3, 0);
    turnWheel({100, 200}, {0, -1});
    turnWheel({100, 200}, {0, -1});
    settle();
    // The index is held to the first page, and the rest at 0 is reported although the list leaves
    // without a settle().
    list->scrollToPageIndex(-1, 0);
    list->removeFromParent();
    EXPECT_EQ(restingPlaces, (std::vector<double>{300, 600, 600, 900, 600, 0}));
}

TEST_F(ListTest, ReportsItsFirstLayoutEvenWithoutMoving) {
    makePager();
    show(list, {0, 100, 300, 200});
    step(0.5);
    EXPECT_EQ(restingPlaces, std::vector<double>{0});
}

TEST_F(ListTest, RowsAndSelectionFollowTheCollection) {
    showRows();
    list->setSelectedIndex(2);
    list->setVerticalScrollPosition(800);
    // The selected item 2 moves from index 2 to 0 and takes the selection along. Three rows of 50
    // fit into 200, so the scroll position falls back to 0.
    list->dataProvider()->setItems({2, "x", Value::Map{{"label", "y"}}});
    frame();
    ASSERT_EQ(list->itemRenderers().size(), 3U);
    EXPECT_EQ(list->itemRenderers()[2]->label(), "y");
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_TRUE(list->itemRenderers()[0]->isSelected());
    EXPECT_FALSE(list->itemRenderers()[2]->isSelected());

    list->setSelectable(false);
    tap({100, 175});
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_FALSE(list->itemRenderers()[1]->isSelected());
}

TEST_F(ListTest, GroupsStandUnderTheirHeaders) {
    const auto grouped = create<GroupedList>();
    grouped->setDataProvider(
        create<HierarchicalCollection>(std::vector<ListGroup>{{"first", {"a", "b"}}, {"second", {"c"}}}));
    grouped->addItemRendererSetup([](ItemRenderer& row) { row.setMinHeight(50); });
    show(grouped, {0, 0, 300, 400});
    // Headers are 20 high and are not counted among the item renderers: 20 + 2 * 50 + 20 = 140.
    EXPECT_EQ(grouped->itemRenderers()[2]->bounds(), (Rectangle{0, 140, 300, 50}));
    tap({100, 150});
    EXPECT_EQ(grouped->selectedGroupIndex(), 1);
    EXPECT_EQ(grouped->selectedItem(), Value("c"));
}

TEST_F(ListTest, APickerOpensPicksAndCloses) {
    const auto picker = create<PickerList>();
    picker->setDataProvider(numbers(3));
    show(picker, {0, 0, 100, 40});
    tap(*picker);
    ASSERT_TRUE(picker->isOpen());
    tap(*picker->popUpList().itemRenderers()[2]);
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->button().label(), "2");

    tap(*picker);
    // A tap outside the open list closes it and keeps the earlier choice.
    tap({5, 630});
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedIndex(), 2);
}

} // namespace
} // namespace platform
