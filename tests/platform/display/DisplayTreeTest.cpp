/*
 * Checks how transforms, hit tests and events travel through a small display tree. The fixture
 * builds a 360 by 640 stage holding a container, which in turn holds a 20 by 10 quad, all at the
 * origin. The fixture's shared pointers keep these objects alive, so the test about destruction
 * first has to give its own up.
 */
#include "platform/display/tree/Quad.h"
#include "platform/display/tree/Stage.h"

#include <gtest/gtest.h>

#include <numbers>

namespace platform {

class DisplayTreeTest : public testing::Test {
protected:
    std::shared_ptr<Stage> stage = create<Stage>(360, 640);
    std::shared_ptr<Container> group = stage->addChild(create<Container>());
    std::shared_ptr<Quad> quad = group->addChild(create<Quad>(20, 10));
};

TEST_F(DisplayTreeTest, PivotScaleAndRotationComposeDownTheTree) {
    group->setPosition(100, 200);
    group->setRotation(2.5 * std::numbers::pi);
    // The pivot moves to (10, 5), the middle of the unscaled quad, and the width of 40 then
    // doubles its x scale. A quarter turn about (100, 200) makes the bounds 10 by 40 around that
    // point, so they start at (95, 180).
    quad->alignPivot();
    quad->setWidth(40);

    EXPECT_NEAR(group->rotation(), std::numbers::pi / 2, 1e-12);
    const Rectangle bounds = quad->boundsIn(stage.get());
    EXPECT_NEAR(bounds.x, 95, 1e-9);
    EXPECT_NEAR(bounds.y, 180, 1e-9);
    EXPECT_NEAR(bounds.width, 10, 1e-9);
    EXPECT_NEAR(bounds.height, 40, 1e-9);
    // The point lies 20 along the turned x axis, which is 10 before scaling, plus the pivot's 10.
    EXPECT_NEAR(quad->globalToLocal({100, 220}).x, 20, 1e-9);
}

TEST_F(DisplayTreeTest, SkewTiltsEachAxisByItsOwnAngleOnTopOfTheRotation) {
    quad->setSkewX(2 * std::numbers::pi + std::numbers::pi / 6);
    EXPECT_NEAR(quad->skewX(), std::numbers::pi / 6, 1e-12);
    const Point bottomLeft = quad->localToGlobal({0, 10});
    EXPECT_NEAR(bottomLeft.x, -5, 1e-9);
    EXPECT_NEAR(bottomLeft.y, 10 * std::cos(std::numbers::pi / 6), 1e-9);
    EXPECT_EQ(quad->localToGlobal({20, 0}), (Point{20, 0}));

    quad->setSkewY(std::numbers::pi / 2);
    quad->setRotation(std::numbers::pi / 2);
    // The two quarter turns add up to a half turn of the x axis, so (20, 0) lands on (-20, 0).
    const Point topRight = quad->localToGlobal({20, 0});
    EXPECT_NEAR(topRight.x, -20, 1e-9);
    EXPECT_NEAR(topRight.y, 0, 1e-9);
}

TEST_F(DisplayTreeTest, HitsRespectOrderClipAndTouchabilityButNotAlpha) {
    const auto cover = group->addChild(create<Quad>(20, 10));
    cover->setAlpha(0);
    EXPECT_EQ(stage->hitTest({15, 5}), cover.get());
    cover->setTouchable(false);
    EXPECT_EQ(stage->hitTest({15, 5}), quad.get());
    group->setClipRect(Rectangle{0, 0, 10, 10});
    EXPECT_EQ(stage->hitTest({15, 5}), stage.get());
    // A scale of 0 collapses the quad, and even the point it collapses to must not be hit.
    quad->setScale(0);
    EXPECT_EQ(stage->hitTest({0, 0}), stage.get());
}

TEST_F(DisplayTreeTest, AddingAgainOnlyReordersWhileMovingLeavesAndReturns) {
    std::string heard;
    quad->addEventListener(Event::ADDED_TO_STAGE, [&] { heard += '+'; });
    quad->addEventListener(Event::REMOVED_FROM_STAGE, [&] { heard += '-'; });
    group->addChild(create<Quad>(1, 1));
    group->addChild(quad);
    EXPECT_EQ(group->childIndex(*quad), 1);
    EXPECT_EQ(heard, "");

    stage->addChild(create<Container>())->addChild(group);
    EXPECT_EQ(heard, "-+");
    EXPECT_THROW(group->addChild(stage), Error);
}

TEST_F(DisplayTreeTest, AnObjectMayRemoveItselfWhileItIsBeingRemoved) {
    int departures = 0;
    Quad* raw = quad.get();
    raw->addEventListener(Event::REMOVED, [raw] { raw->removeFromParent(); });
    raw->addEventListener(Event::REMOVED_FROM_STAGE, [&, raw] {
        ++departures;
        raw->removeFromParent(true);
    });
    const auto sibling = group->addChild(create<Quad>(1, 1));
    // The group is now the quad's only owner. The listeners hold a raw pointer, because a shared
    // one would keep the quad alive and the Ref would not clear.
    const Ref<Quad> ref = std::exchange(quad, nullptr);

    raw->removeFromParent();
    EXPECT_EQ(departures, 1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(group->children(), std::vector<DisplayObjectPtr>{sibling});
}

TEST_F(DisplayTreeTest, BroadcastsReachListenersOnceAndOnlyOnTheStage) {
    int frames = 0;
    Event frame(Event::ENTER_FRAME);
    quad->addEventListener(Event::ENTER_FRAME, [&] { ++frames; });
    group->removeFromParent();
    stage->addChild(group);
    stage->broadcast(frame);
    group->removeFromParent();
    stage->broadcast(frame);
    EXPECT_EQ(frames, 1);
}

} // namespace platform
