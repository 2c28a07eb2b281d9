/*
 * Lays out a header first at its own size and then at a given width, and checks where the items on
 * either side land.
 */
#include "platform/kit/KitTest.h"
#include "platform/kit/screen/Header.h"

namespace platform {
namespace {

using HeaderTest = KitTest;

TEST_F(HeaderTest, ItemsStandAtBothEndsAndTheTitleKeepsClearOfTheWiderSide) {
    const auto header = create<Header>();
    header->setTitle("Title");
    header->setGap(4);
    header->setTitleGap(6);
    const auto back = create<Quad>(20, 10);
    const auto home = create<Quad>(30, 30);
    const auto more = create<Quad>(40, 10);
    header->setLeftItems({back, home});
    header->setRightItems({more});
    stage.addChild(header);
    frame();
    // The title's 50 and, on each side, the wider row's 54 and the title gap.
    EXPECT_EQ(header->width(), 170);
    EXPECT_EQ(header->height(), 30);
    EXPECT_EQ(back->bounds(), (Rectangle{0, 10, 20, 10}));
    EXPECT_EQ(home->bounds(), (Rectangle{24, 0, 30, 30}));
    // The right row ends at the header's edge, 170 - 40 = 130, and lower items are centred in the
    // height: (30 - 10) / 2 = 10.
    EXPECT_EQ(more->bounds(), (Rectangle{130, 10, 40, 10}));

    header->setWidth(360);
    header->setLeftItems({});
    frame();
    EXPECT_EQ(back->parent(), nullptr);
    EXPECT_EQ(home->parent(), nullptr);
    EXPECT_EQ(more->bounds(), (Rectangle{320, 5, 40, 10}));
    // With the item of 30 gone, the title's line of 20 sets the height.
    EXPECT_EQ(header->height(), 20);
}

} // namespace
} // namespace platform
