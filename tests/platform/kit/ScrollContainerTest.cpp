/*
 * Checks that a scroll container's layout and scroll range follow its items, also after one leaves
 * through removeFromParent().
 */
#include "platform/kit/KitTest.h"
#include "platform/kit/layout/LinearLayout.h"
#include "platform/kit/scroll/ScrollContainer.h"

namespace platform {
namespace {

using ScrollContainerTest = KitTest;

TEST_F(ScrollContainerTest, ItsLayoutPlacesTheItemsAndClosesTheGapOfOneThatLeaves) {
    const auto container = show(create<ScrollContainer>(), {0, 0, 100, 100});
    const auto layout = create<VerticalLayout>();
    layout->setGap(10);
    container->setLayout(layout);
    std::vector<std::shared_ptr<Quad>> items;
    for (int i = 0; i < 3; ++i) {
        container->addItem(items.emplace_back(create<Quad>(50, 40)));
    }
    frame();
    // Two items and gaps lie before it: 2 * (40 + 10) = 100. The content ends at 140, which leaves
    // 40 to scroll in a height of 100.
    EXPECT_EQ(items[2]->y(), 100);
    EXPECT_EQ(container->maxVerticalScrollPosition(), 40);

    items[1]->removeFromParent();
    frame();
    EXPECT_EQ(container->items().size(), 2U);
    EXPECT_EQ(items[2]->y(), 50);
    EXPECT_EQ(container->maxVerticalScrollPosition(), 0);
}

} // namespace
} // namespace platform
