/*
 * Checks how coordinations gather requests and apply them in update. Moves, rotations and unmoves
 * change nothing until then, so each test makes its requests, updates and reads the position. On
 * top of that come following a target with a leash, projecting a point on the ground onto a body
 * and its shadow, and adding up velocities that are driven by game time.
 */
#include "morvik/game/EngineTest.h"
#include "morvik/game/objects/dimension/ProjectCoordination.h"
#include "morvik/game/objects/dimension/support/StackVelocity.h"
#include "morvik/game/timers/tween/GameTweenDriver.h"

namespace morvik {

namespace {

class CoordinationTest : public EngineTest {
protected:
    BaseCoordination place;
};

TEST_F(CoordinationTest, RequestsCombineAsLargestPlusSmallestInThousandths) {
    // The largest positive request and the smallest negative one are added: 5 - 4 = 1, while 3 and
    // 1 give 3. The sum is cut towards zero at thousandths, so -1.2345 becomes -1.234. NaN counts
    // as no request.
    const std::vector<std::pair<std::vector<double>, double>> cases{
        {{3, 5, -4}, 1}, {{3, 1}, 3}, {{0.0009}, 0}, {{-1.2345}, -1.234}, {{platform::NOT_A_NUMBER}, 0}};
    for (const auto& [requests, movement] : cases) {
        for (const double request : requests) {
            place.moveBy(request);
        }
        place.update();
        EXPECT_DOUBLE_EQ(place.recordMovement().x, movement);
    }

    place.moveBy(4, 4);
    place.rotateBy(0.2);
    place.rotateBy(-0.5);
    // A target position overrides the moves requested before it, on y as well, but leaves the
    // rotation alone.
    place.moveTo(10);
    place.update();
    // The angle is written as a difference to get the same floating-point rounding. It is not cut
    // to thousandths.
    EXPECT_EQ(place.currentPosition(), (Vector3D{10, 0, 0, 0.2 - 0.5}));
    EXPECT_TRUE(place.hasMovement());
    place.update();
    EXPECT_FALSE(place.hasChanged());
}

TEST_F(CoordinationTest, AnUnmoveMustPushAgainstTheLastMovement) {
    place.moveBy(3);
    place.update();
    // An unmove may exceed the last movement by up to 10. After a move of 3, -13 is accepted and
    // -13.5 is not, and on the unmoved y axis 10.5 is too much. A refused call leaves nothing
    // behind, as y stays 0.
    EXPECT_FALSE(place.unmoveBy(-13.5, 1));
    // Pushing the same way as the last movement is no unmove.
    EXPECT_FALSE(place.unmoveBy(1));
    EXPECT_FALSE(place.unmoveBy(0, 10.5));
    EXPECT_FALSE(place.unmoveBy(0, 0, platform::NOT_A_NUMBER));
    EXPECT_TRUE(place.unmoveBy(-13, 0, 50));
    place.update();

    EXPECT_EQ(place.currentPosition(), (Vector3D{-10, 0, 50}));
    EXPECT_TRUE(place.hasRightCollision() && place.isStickOnWall() && !place.isTowardsLeft());
}

TEST_F(CoordinationTest, AFollowerKeepsItsLeashAndOutlivesItsTarget) {
    auto target = platform::create<BaseCoordination>(3);
    target->setMirrorX(true);
    place.snap(target.get(), {.toleranceRadius = 5});
    place.update();
    // At a distance of 3 the target is within the leash of 5, so neither its position nor its
    // mirroring is taken over.
    EXPECT_TRUE(place.x() == 0 && !place.isMirrorX());
    target->moveTo(8);
    place.update();
    // The follower stops at the end of its leash, 8 - 5 = 3. The test never updates the target, so
    // the follower's own update has to see the new place.
    EXPECT_TRUE(place.x() == 3 && place.isMirrorX());

    place.snap(target.get()).setSnapOffset(10, 1);
    place.update();
    // The mirrored target turns the x offset round: 8 - 10 = -2. The y offset is used as it
    // stands.
    EXPECT_EQ(place.currentPosition(), (Vector3D{-2, 1}));

    // The target is freed while still being followed, and the follower must then keep its place.
    target.reset();
    place.pinSnapOffset();
    place.update();
    EXPECT_EQ(place.currentPosition(), (Vector3D{-2, 1}));
    EXPECT_THAT([&] { place.snap(&place); }, failsWith("A coordination snap to itself."));
}

TEST_F(CoordinationTest, TheProjectionLiftsAndScalesBodyAndShadow) {
    auto shadow = platform::create<BaseCoordination>();
    ProjectCoordination ground;
    ground.setTargets(&place, shadow.get());
    ground.setProjectDetails({.minScale = 0.25,
                              .originX = 400,
                              .originY = 100,
                              .originOffsetXRatio = 0.75,
                              .maxY = 500,
                              .minZ = 0,
                              .maxZ = 190});
    struct Case {
        double y, z, bodyX, bodyScale, shadowScale, shadowAlpha;
    };
    // Depth runs from y = 100 to 500. Halfway, at 300, the scale is 0.25 + 0.75 / 2 = 0.625 and x
    // is 400 * 0.75 / 2 = 150. The shadow grows with height by up to twice, so at 95 of 190 it is
    // 0.625 * 1.5 = 0.9375. Beyond the limits the scales stop growing, but the lift still uses the
    // full z: 900 - 400.
    for (const Case& expected :
         {Case{50, 0, 300, 0.25, 0.25, 0.9}, Case{300, 95, 150, 0.625, 0.9375, 0.5}, Case{900, 400, 0, 1, 2, 0.4}}) {
        ground.moveTo(0, expected.y, expected.z);
        ground.update();
        place.update();
        shadow->update();
        EXPECT_EQ(place.currentPosition(), (Vector3D{expected.bodyX, expected.y - expected.z}));
        EXPECT_EQ(shadow->currentPosition(), (Vector3D{expected.bodyX, expected.y}));
        EXPECT_EQ(place.scaleY(), expected.bodyScale);
        EXPECT_EQ(shadow->scaleX(), expected.shadowScale);
        EXPECT_EQ(ground.shadowAlpha(), expected.shadowAlpha);
    }

    // A lost shadow must not stop the projection. The body's scale is set even without an update
    // of its own.
    shadow.reset();
    ground.moveTo(0, 0, 0);
    ground.update();
    EXPECT_EQ(place.scaleX(), 0.25);
}

TEST_F(CoordinationTest, SuppressionLowersTheLiftMostForWhatIsNearAndHigh) {
    bool isSuppressed = false;
    ProjectCoordination ground;
    ground.setTargets(&place, nullptr);
    ground.setProjectDetails({.minScale = 0.5,
                              .originY = 0,
                              .originOffsetXRatio = 0,
                              .maxY = 500,
                              .minZ = 0,
                              .maxZ = 200,
                              .isSuppressedFunc = [&] { return isSuppressed; },
                              .suppressZ = 64,
                              .suppressStrength = 1});
    struct Case {
        bool isSuppressed;
        double y, z, lift;
    };
    // Near and high, the full 64 is taken off the lift. A lift of 40 loses 32, and one of 10 stops
    // at 0 instead of sinking below the ground. At the far end, where the scale is 0.5, only 4 is
    // lost.
    for (const Case& expected : {Case{false, 500, 200, 200},
                                 {true, 500, 200, 200 - 64},
                                 {true, 500, 40, 40 - 64.0 / 2},
                                 {true, 500, 10, 0},
                                 {true, 0, 200, 200 - 64.0 / 16}}) {
        isSuppressed = expected.isSuppressed;
        ground.moveTo(0, expected.y, expected.z);
        ground.update();
        place.update();
        // The tolerance leaves room for positions being cut to thousandths.
        EXPECT_NEAR(place.y(), expected.y - expected.lift, 0.002) << expected.y << ' ' << expected.z;
    }
}

TEST_F(CoordinationTest, VelocitiesAddUpAndLoseTheirLastStep) {
    GameTweenDriver driver(timer);
    const auto even = platform::create<VelocityProperty>();
    const auto capped = platform::create<VelocityProperty>(-5, 5);
    StackVelocity stack(place, {even, capped}, {});
    stack.init();
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // The driver goes first so that the velocities advance. The stack then requests the
            // move from them, and the last update applies it.
            tick(driver);
            stack.moveCoordinationBy();
            stack.update();
            place.update();
        }
    };
    place.setMirrorX(true);
    even->setVelocity(timer, 100, 1.25, platform::Ease::linear());
    capped->setVelocity(timer, 80, 0.2, platform::Ease::linear());
    even->getTween();
    capped->getTween();

    run(61);
    EXPECT_FALSE(even->isCompleted());
    run(1);
    EXPECT_TRUE(even->isCompleted());
    // 1.25 s are 62.5 frames of 1/50 s, so 100 / 62.5 = 1.6 a frame, counted for 61 of the 62
    // frames. The other would do 80 / 10 = 8 a frame but is held to 5, for 9 of its 10. The sign
    // comes from the mirroring, and the tolerance covers a cut of up to 0.001 in each frame.
    EXPECT_NEAR(place.x(), -(61 * 1.6 + 9 * 5), 0.07);

    for (const auto& halt : std::vector<std::function<void()>>{[&] { even->reset(); }, [&] { even->dispose(); }}) {
        // Starts the velocity again for each way of stopping it. Without that the second round
        // would find the place at rest anyway.
        even->getTween();
        run(3);
        halt();
        const double stoppedAt = place.x();
        run(3);
        EXPECT_EQ(place.x(), stoppedAt);
    }
}

} // namespace

} // namespace morvik
