/*
 * Tests list rows with their accessories, and a paged list with its arrows and page indicator. Row
 * tests build an item, give it to a row through rowOf, stage the row and compare what it shows.
 * Data changed behind a row's back is picked up after invalidateData() and a frame, so that pair
 * recurs throughout. The paged tests connect layout, indicator and list before staging and then
 * follow the scroll position as arrows or symbols are tapped.
 */
#include "morvik/data/renderers/AchievementListItemData.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/lists/AchievementListItemRenderer.h"
#include "morvik/display/components/lists/BackpackListItemRenderer.h"
#include "morvik/display/components/lists/DrillDownList.h"
#include "morvik/display/components/lists/PageIndicator.h"
#include "morvik/display/components/lists/SimpleGroupedListItemRenderer.h"
#include "platform/kit/layout/LinearLayout.h"
#include "support/ThemeTest.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

class ItemRowTest : public ThemeTest {
protected:
    static std::shared_ptr<SimpleListItemData> itemWithToggle(std::string_view label) {
        // The factory makes a new toggle button at each call, so two items never share an
        // accessory.
        return platform::create<SimpleListItemData>(nullptr, label,
                                                    [](IListItemData&) { return GUIUtil::createGUIToggleButton(); });
    }

    // Without a height the row is left free to take one from its item or the theme; the width is
    // fixed at 300 so that layout results can be worked out.
    template <class Row = SimpleListItemRenderer>
    std::shared_ptr<Row> rowOf(platform::Value item, double height = platform::NOT_A_NUMBER) {
        auto row = platform::create<Row>();
        row->setSize(300, height);
        row->setData(std::move(item));
        return row;
    }

    // Runs the same checks for flat and grouped rows, which are separate classes that must treat
    // accessories alike: property binding, event forwarding, replacement with new data, and
    // replacement by a new factory.
    template <class Row>
    void expectAccessoryFollowsItsItem() {
        bool isChosen = true;
        const auto item = itemWithToggle("First");
        item->setAccessoryPropertyName("isSelected");
        item->setAccessoryPropertyFunction([&](const IListItemData&) { return isChosen; });
        std::vector<std::string> tapped;
        const auto row = rowOf<Row>(item);
        row->setAccessoryEvent("triggered", [&](platform::ItemRenderer& sender, platform::DisplayObject&) {
            tapped.push_back(sender.label());
        });
        // One handler is allowed for an event type, so the second registration throws and the
        // first stays in place.
        EXPECT_THROW(row->setAccessoryEvent("triggered", {}), platform::Error);

        const auto toggle = std::dynamic_pointer_cast<platform::ToggleButton>(staged(row)->accessory());
        EXPECT_TRUE(toggle->isSelected());
        isChosen = false;
        // The property function is asked again when the row's data is validated; changing isChosen
        // alone would leave the toggle selected.
        row->invalidateData();
        frame();
        EXPECT_FALSE(toggle->isSelected());

        tap(*toggle);
        row->setData(itemWithToggle("Second"));
        frame();
        // The toggle of the first item has been replaced by now. Triggering it must add nothing to
        // the list, which proves that its handler was taken off; the new accessory reports
        // "Second".
        toggle->trigger();
        tap(*row->accessory());
        EXPECT_THAT(tapped, testing::ElementsAre("First", "Second"));

        platform::DisplayObjectPtr badge = GUIUtil::createQuad(0);
        // The item stays the same and just its factory changes, so the row has to notice the new
        // factory and not keep the accessory it already built.
        row->item()->setAccessoryFactory([badge](IListItemData&) { return badge; });
        row->invalidateData();
        frame();
        EXPECT_EQ(row->accessory(), badge);
    }
};

TEST_F(ItemRowTest, TheAccessoryOfAFlatRowFollowsItsItem) {
    expectAccessoryFollowsItsItem<SimpleListItemRenderer>();
}

TEST_F(ItemRowTest, TheAccessoryOfAGroupedRowFollowsItsItem) {
    expectAccessoryFollowsItsItem<SimpleGroupedListItemRenderer>();
}

TEST_F(ItemRowTest, ARowReadsItsItemAndIgnoresOtherData) {
    const auto item = platform::create<SimpleListItemData>(DefaultTheme::uiTexture("bug"), "Bug");
    // The item carries both a texture and an icon. The row shows the texture through its loader
    // until useItemIcon() switches it to the icon object.
    item->setItemRendererSize(0, 40).setIcon(GUIUtil::createQuad(0)).setEnabled(false);
    const auto row = staged(rowOf(item));
    EXPECT_EQ(row->height(), 40);
    EXPECT_FALSE(row->isEnabled());
    EXPECT_EQ(row->iconLoader()->texture(), item->texture());

    row->useItemIcon();
    frame();
    EXPECT_EQ(row->currentIcon(), item->icon().get());
    // A plain string is not an item, so the row keeps the last valid one and its label.
    row->setData("a stranger");
    frame();
    EXPECT_EQ(row->label(), "Bug");
}

TEST_F(ItemRowTest, ADescriptionStartsUnderTheLabelWhetherOrNotItFits) {
    std::string essay;
    for (int i = 0; i < 200; ++i) {
        essay += "word ";
    }
    // One description fits easily into the height of 150 and the other, of 200 words, does not.
    // The position and width of the text must come out the same for both.
    for (const std::string& description : {std::string("Short."), essay}) {
        const auto row = rowOf(platform::create<DescriptiveListItemData>(nullptr, "Game", description), 150);
        staged(row);
        frame();
        const platform::Rectangle text = row->accessory()->bounds();
        EXPECT_NEAR(text.y, row->labelTextRenderer()->bounds().bottom() + row->gap(), 1);
        EXPECT_EQ(text.width, 300 - row->padding().horizontal());
        // The text area reaches at least to the bottom padding; the 1 allows for rounding in the
        // layout.
        EXPECT_GE(text.bottom() + 1, 150 - row->padding().bottom);
        EXPECT_FALSE(row->isInvalid()) << "the layout has settled";
    }
}

TEST_F(ItemRowTest, BottomAccessoriesCanBeMoved) {
    const auto raised = rowOf(itemWithToggle("Up"), 200);
    // The top edge setting puts the accessory at y 0, regardless of the padding. The width is set
    // to 90, and no height is given.
    raised->setAccessarySize(90, platform::NOT_A_NUMBER, SimpleListItemRenderer::AT_TOP_EDGE);
    EXPECT_EQ(staged(raised)->accessory()->y(), 0);
    EXPECT_EQ(raised->accessory()->width(), 90);

    const auto lowered = staged(rowOf<BackpackListItemRenderer>(itemWithToggle("Down"), 200));
    // A backpack row lets its accessory reach 10 below the line where the bottom padding starts.
    EXPECT_NEAR(lowered->accessory()->bounds().bottom(), 200 - lowered->padding().bottom + 10, 1);
}

TEST_F(ItemRowTest, AnAchievementIsASilhouetteWithItsProgressUntilUnlocked) {
    const auto item =
        platform::create<AchievementListItemData>("id", DefaultTheme::uiTexture("target"), "Saves", "Save.");
    const auto row = staged(rowOf<AchievementListItemRenderer>(item));
    struct Case {
        int maxSteps;
        int addSteps;
        std::string text;
        platform::Color tint;
    };
    // Progress is cut to whole percents: 2 of 3 is 66.67 and shows 66. Five steps of 3 are held at
    // 3 and count as unlocked, as do -1 and a maximum of 0. The 30% follows a finished case on the
    // same item, so new steps replace the old ones instead of adding to them.
    for (const Case& expected : {Case{3, 2, "Save. [Completed 66%]", platform::BLACK},
                                 {3, 5, "Save.", platform::WHITE},
                                 {10, 3, "Save. [Completed 30%]", platform::BLACK},
                                 {10, -1, "Save.", platform::WHITE},
                                 {0, 0, "Save.", platform::WHITE}}) {
        item->setMaxSteps(expected.maxSteps);
        item->setAddSteps(expected.addSteps);
        row->invalidateData();
        frame();
        EXPECT_LE(item->addSteps(), expected.maxSteps);
        EXPECT_THAT(shownTexts(), testing::Contains(expected.text));
        EXPECT_EQ(row->iconLoader()->color(), expected.tint);
    }
}

/// Four rows of 200 by 200, in a list of that size at (80, 200).
class PagedListTest : public ThemeTest {
protected:
    PagedListTest() {
        // Each row is as large as the list, so one row makes one page and turning a page scrolls
        // by 200.
        list->setDataProvider(platform::create<platform::ListCollection>(platform::Value::List{"a", "b", "c", "d"}));
        list->addItemRendererSetup([](platform::ItemRenderer& row) { row.setSize(200, 200); });
        list->setPosition(80, 200);
        list->setSize(200, 200);
        list->autoIconPosition = true;
        list->iconOffsetX = 15;
    }

    // The pair is in the order previous, next.
    std::pair<bool, bool> arrowsShown() const { return {previous->isVisible(), next->isVisible()}; }

    // The arrows must be declared before the list, since members are initialised in that order and
    // the list is built from both.
    std::shared_ptr<platform::Button> previous = GUIUtil::createGUIButton();
    std::shared_ptr<platform::Button> next = GUIUtil::createGUIButton();
    std::shared_ptr<DrillDownList> list = platform::create<DrillDownList>(previous, next);
    std::shared_ptr<PageIndicator> indicator = platform::create<PageIndicator>();
};

TEST_F(PagedListTest, ArrowsTurnPagesAndNeverLeaveThem) {
    // The layout has to be set before bindTo(), which throws without one, and the binding comes
    // before staging because the pages are counted when the list is created.
    list->setLayout(indicator->createLayout());
    indicator->bindTo(*list);
    staged(list);
    frame();
    EXPECT_EQ(indicator->pageCount(), 4);
    // Both arrows are centred on the list's middle at y 300. The offset of 15 counts from the
    // sides of the 360 wide stage: previous starts at 15, and next ends at 245 + 100 = 345.
    EXPECT_EQ(previous->bounds(), (platform::Rectangle{15, 250, 100, 100}));
    EXPECT_EQ(next->bounds(), (platform::Rectangle{245, 250, 100, 100}));
    EXPECT_EQ(arrowsShown(), std::pair(false, true));

    // Six taps are more than the three turns available. The list must stop on the last page, index
    // 3 at 3 * 200 = 600, where the next arrow disappears.
    for (int i = 0; i < 6; ++i) {
        tap(*next); // quicker than the pages turn
    }
    step(1);
    EXPECT_EQ(list->horizontalScrollPosition(), 600);
    EXPECT_EQ(indicator->selectedIndex(), 3);
    EXPECT_EQ(arrowsShown(), std::pair(true, false));

    tap(*previous);
    step(1);
    EXPECT_EQ(list->horizontalPageIndex(), 2);
    EXPECT_EQ(arrowsShown(), std::pair(true, true));
}

TEST_F(PagedListTest, PickingASymbolTurnsToItsPage) {
    list->setStyle(Style::VERTICAL);
    list->setLayout(indicator->createLayout(Style::VERTICAL, platform::Paging::Vertical));
    indicator->bindTo(*list);
    staged(list);
    // The symbol at index 2 leads to the third page, at 2 * 200 = 400.
    tap(*staged(indicator)->symbols().at(2));
    step(1);

    EXPECT_EQ(list->verticalScrollPosition(), 400);
    // In a vertical list the arrow is centred on the list's lower edge, y 400, and the offset
    // moves it sideways from the middle: 180 + 15 = 195.
    EXPECT_EQ(next->bounds().center(), (platform::Point{195, 400}));
}

TEST_F(PagedListTest, TheIndicatorFollowsTheListWhenItsPagesAreRemoved) {
    list->setLayout(indicator->createLayout());
    indicator->bindTo(*list);
    staged(list);
    tap(*staged(indicator)->symbols().at(3));
    step(1);
    ASSERT_EQ(indicator->selectedIndex(), 3);

    // The list stands on page 3 when just two pages remain, so it has to fall back to index 1 and
    // take the indicator's selection with it.
    list->dataProvider()->setItems({"a", "b"});
    frame();
    EXPECT_EQ(list->horizontalPageIndex(), 1);
    EXPECT_EQ(indicator->selectedIndex(), 1);
    EXPECT_EQ(indicator->pageCount(), 4) << "counted once, at the list's creation";
}

TEST_F(PagedListTest, WithoutPagesAnArrowScrollsAlmostOneView) {
    list->setLayout(platform::create<platform::HorizontalLayout>());
    staged(list)->setHorizontalScrollPosition(100);
    frame();
    // A tap moves the list by 150, three quarters of its 200 wide view, so some of the old content
    // stays in sight. From 100 it goes to 250, back to 100, and then stops at 0 instead of -50.
    for (const auto& [arrow, position] : {std::pair{next, 250}, {previous, 100}, {previous, 0}}) {
        tap(*arrow);
        step(0.6);
        EXPECT_EQ(list->horizontalScrollPosition(), position);
    }
}

TEST_F(PagedListTest, AnIndicatorNeedsATiledLayout) {
    EXPECT_THAT([&] { indicator->bindTo(*list); },
                testing::ThrowsMessage<platform::Error>("Need a layout before binding to page indicator."));
    // A layout that cannot have pages is tolerated, unlike a missing one: it logs a warning and
    // the indicator stays at 0 pages.
    list->setLayout(platform::create<platform::HorizontalLayout>());
    indicator->bindTo(*list);
    staged(list);
    EXPECT_TRUE(hasLogged("[WARNING] Layout cannot have paging."));
    EXPECT_EQ(indicator->pageCount(), 0);
}

} // namespace
} // namespace morvik
