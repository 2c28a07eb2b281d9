/*
 * Checks the recorders that turn key and touch events into the states a game asks about, such as
 * pressed, held, released, tapped and dragged. Events reach a recorder directly or through a
 * controller, and its update closes the frame, so states that last one frame are read before that
 * call. The clock is moved by hand where the length of a hold or gap matters.
 */
#include "morvik/game/EngineTest.h"
#include "morvik/game/controllers/KeyboardController.h"
#include "morvik/game/controllers/TouchScreenController.h"
#include "platform/display/tree/Quad.h"

namespace morvik {

namespace {

class RecordersTest : public EngineTest {
protected:
    static constexpr unsigned A = 65;
    static constexpr unsigned B = 66;
    static constexpr unsigned C = 67;
    static constexpr unsigned COMBO = 1000;

    // The base fixture has started the engine before this initialiser runs, so there is a stage to
    // add to.
    std::shared_ptr<platform::Quad> pad = platform::currentStage().addChild(platform::create<platform::Quad>(360, 640));
};

TEST_F(RecordersTest, AKeyIsPressedForOneFrameAndHeldUntilReleased) {
    KeyRecorder keys(timer);
    keys.recordInput(A);
    KeyboardController keyboard(keys);
    keyboard.init();

    keyDown(A);
    // B was not recorded, so pressing it leaves no state.
    keyDown(B);
    EXPECT_TRUE(keys.isPressed(A) && !keys.isPressedOrHold(B));
    keys.update();
    // A repeated key down for a key that is already held does not make it pressed again.
    keyDown(A);
    EXPECT_TRUE(keys.isHold(A) && !keys.isPressed(A));

    step(1);
    // Disconnecting ends the hold, which by now has lasted the one second of the step. Later key
    // events no longer reach the recorder.
    keys.disconnect();
    EXPECT_TRUE(keys.isHoldAndReleasedFor(1, A) && !keys.isHoldAndReleasedFor(2, A) && !keys.hasAnyConnection());
    keyDown(A);
    EXPECT_FALSE(keys.isHold(A));
}

TEST_F(RecordersTest, AHoldIsMeasuredOnlyWhenAFrameBringsAnEvent) {
    KeyRecorder keys(timer);
    keys.recordInput(A).recordInput(B);
    keys.keyDown(A);
    keys.update();
    testHost.clock().advance(1);
    // The second has passed, but no event has come since, so even a length of 0 is not met.
    EXPECT_FALSE(keys.isHoldingFor(0, A));

    // This press brings the time up to date, and the hold of A now measures about one second.
    keys.keyDown(B);
    EXPECT_TRUE(keys.isHoldingFor(0.9, A));
    EXPECT_FALSE(keys.isHoldingFor(1.1, A) || keys.isHoldingFor(0, C));

    keys.keyUp(A); // the hold ended in this frame, and still counts
    EXPECT_TRUE(keys.isHoldingFor(0.9, A));
    keys.update();
    // This event would measure a hold again, but that of A ended a frame earlier.
    keys.keyUp(B);
    EXPECT_FALSE(keys.isHoldingFor(0.9, A));
}

TEST_F(RecordersTest, ACombinationNeedsItsKeysInOrderAndInTime) {
    struct Case {
        std::vector<unsigned> presses;
        double gap;
        bool fires;
    };
    // The keys must come one after the other, with no other between them. A gap of 0.2 seconds is
    // in time and 0.31 is not. A, B, B is looked at after the second B, when the combination is no
    // longer complete.
    for (const auto& [presses, gap, fires] : std::vector<Case>{{{A, B}, 0.2, true},
                                                               {{A, B}, 0.31, false},
                                                               {{B, A}, 0.1, false},
                                                               {{A, C, B}, 0.1, false},
                                                               {{A, B, B}, 0.1, false}}) {
        KeyRecorder keys(timer);
        keys.recordInput(A).recordInput(B).recordInput(C).recordCombo(COMBO, {A, B});
        for (const unsigned key : presses) {
            // Each press gets a frame of its own and comes a full gap after the one before, with
            // all keys let go half way.
            keys.update();
            testHost.clock().advance(gap / 2);
            keys.keyUpAll();
            testHost.clock().advance(gap / 2);
            keys.keyDown(key);
        }
        EXPECT_EQ(keys.isReleased(COMBO), fires) << testing::PrintToString(presses) << gap;
    }
}

TEST_F(RecordersTest, AFailedRegistrationCostsNoBit) {
    KeyRecorder keys(timer);
    // The refused combination must not use up one of the 32 places: 32 keys still fit after it,
    // and only the 33rd is refused.
    EXPECT_THAT([&] { keys.recordCombo(COMBO, {A}); }, failsWith(""));
    for (unsigned key = 1; key <= 32; ++key) {
        keys.recordInput(key);
    }
    EXPECT_THAT([&] { keys.recordInput(33); }, failsWith(""));
    keys.keyDown(COMBO);
    keys.keyDown(32);
    // The last place is distinct from the first, so pressing 32 must not show up as 1.
    EXPECT_TRUE(keys.isPressed(32) && !keys.isPressed(1) && !keys.isPressed(COMBO));
}

TEST_F(RecordersTest, OneTouchIsADragForAHoldingControllerAndATapForTheOther) {
    TouchRecorder keeper(timer);
    TouchRecorder duel(timer);
    TouchScreenController holding(*pad, keeper, 1, true);
    TouchScreenController tapping(*pad, duel, 1);
    holding.init();
    tapping.init();

    press({100, 100});
    // The holding controller keeps the touch open until the release. The other ends it at once,
    // which makes it a tap without a drag.
    EXPECT_TRUE(keeper.isTouching() && duel.isTouchEnd() && duel.isTap() && !duel.isDragEnd());
    duel.update();
    tick(keeper, 4);
    moveTo({130, 60});
    // Drags are compared by squared distance: 30 * 30 + 40 * 40 is 2500, and the limit itself
    // counts.
    EXPECT_TRUE(keeper.isDragging(2500) && !keeper.isDragging(2501));
    release({130, 60});
    // diffX is start minus end, 100 - 130, and touchFrame counts the four ticks since the press.
    EXPECT_TRUE(keeper.isDragEnd(2500) && keeper.diffX() == -30 && keeper.touchFrame() == 4);
    EXPECT_FALSE(duel.hasTouch());
    keeper.update();
    EXPECT_FALSE(keeper.hasTouch());

    holding.dispose();
    press({1, 1});
    EXPECT_FALSE(keeper.hasTouch());
}

TEST_F(RecordersTest, ADelayTellsSingleTapsFromDoubleTaps) {
    TouchRecorder touches(timer, TouchRecorder::ANY_TOUCH, 0.25);
    const auto framesWithATap = [&](int taps) {
        std::vector<int> frames;
        for (int frame = 1; frame <= 30; ++frame) {
            if (frame <= taps) {
                touches.touchDown(1, {});
                // The tap count equals the frame number, so a second tap arrives as a double tap.
                touches.touchUp(1, {.tapCount = frame});
            }
            if (touches.isTap()) {
                frames.push_back(frame);
            }
            tick(touches);
        }
        return frames;
    };
    // A single tap is held back for the 0.25 seconds in case a second follows. At 0.02 seconds a
    // frame that takes 13 updates, so the tap from frame 1 shows in frame 14. A double tap shows
    // at once, and the waiting single one is dropped.
    EXPECT_THAT(framesWithATap(1), testing::ElementsAre(14));
    EXPECT_THAT(framesWithATap(2), testing::ElementsAre(2));
}

} // namespace

} // namespace morvik
