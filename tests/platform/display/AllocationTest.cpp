/*
 * Checks that drawing, dispatching events and running tweens leave the heap alone once warmed up.
 * The fixture builds a small tree, a clipped panel with an image beside a plain quad, and each
 * test repeats one action under an allocation counter.
 */
#include "platform/display/animation/ClockTween.h"
#include "platform/display/tree/Image.h"
#include "platform/tween/Tween.h"
#include "support/AllocationCounter.h"
#include "support/Pictures.h"
#include "support/RuntimeTest.h"

namespace platform {

namespace {

/// What every frame does must leave the heap alone, once its buffers have grown.
class SteadyFrame : public RuntimeTest {
protected:
    SteadyFrame() {
        stage.addChild(panel);
        panel->setClipRect(Rectangle{0, 0, 100, 100});
        panel->addChild(image);
        stage.addChild(create<Quad>(10, 10));
    }

    template <class Action>
    static std::size_t allocationsOfRepeating(Action action) {
        // This uncounted run lets buffers grow to their size. With the ten counted ones the action
        // runs 11 times, which the tests rely on in their totals.
        action();
        const AllocationCounter counter;
        for (int turn = 0; turn < 10; ++turn) {
            action();
        }
        return counter.count();
    }

    // Members are initialised in this order, so the engine is running before the image's texture
    // is made.
    Stage& stage = startEngine();
    std::shared_ptr<Container> panel = create<Container>();
    std::shared_ptr<Image> image = create<Image>(Texture::fromBitmap(solidBitmap(8, 8)));
};

// A control for the other tests: a counter that missed allocations would let them pass for
// nothing.
TEST_F(SteadyFrame, TheCounterSeesAnAllocation) {
    EXPECT_GT(allocationsOfRepeating([this] { stage.addChild(create<Container>()); }), 0U);
}

TEST_F(SteadyFrame, DrawingAllocatesNothing) {
    EXPECT_EQ(allocationsOfRepeating([] { runtime().draw(); }), 0U);
    // The panel's clip keeps its image from sharing a draw call with the quad.
    EXPECT_EQ(runtime().drawCalls(), 2);
}

TEST_F(SteadyFrame, DispatchingAllocatesNothing) {
    // A dispatch that copied this into a string would have to allocate.
    static constexpr std::string_view TYPE = "a type too long for a string to hold in place";
    int heard = 0;
    for (DisplayObject* listener : std::initializer_list<DisplayObject*>{image.get(), panel.get(), &stage}) {
        listener->addEventListener(TYPE, image.get(), [&heard] { ++heard; });
    }

    EXPECT_EQ(allocationsOfRepeating([this] { image->dispatchEventWith(TYPE, true, 1.5); }), 0U);
    // The event bubbles from the image through the panel to the stage, so each dispatch is heard
    // three times.
    EXPECT_EQ(heard, 3 * 11);
}

TEST_F(SteadyFrame, RunningTweensAllocateNothing) {
    int updates = 0;
    const auto count = [&updates] { ++updates; };
    Tween::to(*image, 0.05, {{"x", 50}, {"alpha", 0.5}}, {.repeat = -1, .yoyo = true, .onUpdate = count});
    const auto onClock = create<ClockTween>(*panel, 0.05, "easeOut");
    onClock->animate("rotation", 1);
    onClock->setRepeatCount(0);
    onClock->onUpdate = count;
    mainClock().add(onClock);

    EXPECT_EQ(allocationsOfRepeating([this] { frame(); }), 0U);
    EXPECT_GE(updates, 2 * 11);
}

} // namespace

} // namespace platform
