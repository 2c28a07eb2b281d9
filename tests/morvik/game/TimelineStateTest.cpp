/*
 * Drives timelines with a stepped clock and compares positions and a journal of callbacks with
 * values worked out by hand. The first test wraps a timeline in a state, plays it, then empties
 * and refills it; the second moves a bare timeline's playhead forwards and backwards. Both animate
 * the fixture's box, and the journal records the order in which callbacks ran.
 */
#include "morvik/game/EngineTest.h"
#include "morvik/game/states/BaseTimelineState.h"
#include "platform/display/tree/Quad.h"

namespace morvik {

namespace {

class TimelineStateTest : public EngineTest {
protected:
    // Linear easing over a duration of 1 keeps the box's position proportional to elapsed time,
    // which the expected numbers depend on.
    std::shared_ptr<TimelineTween> slide(const std::string& axis, double to) {
        return platform::create<TimelineTween>(box, 1, platform::TweenValues{{axis, to}},
                                               platform::TweenOptions{.ease = platform::Ease::linear()});
    }

    // The parameters' text is appended to the note, so "done " with the list {7} is journalled as
    // "done 7".
    StateCallback note(const std::string& text) {
        return [this, text](const platform::Value::List& params) {
            journal.push_back(text + platform::Value(params).toText());
        };
    }

    platform::Quad box{1, 1};
    std::shared_ptr<StateTimeline> timeline = platform::create<StateTimeline>();
};

TEST_F(TimelineStateTest, AStatePlaysItsOptionsOnceAndCanBeRefilled) {
    // In sequence the two slides last 2 in total, after a delay of 0.5. The unknown "colour" is
    // there to cause the logged warning.
    const auto vars =
        std::make_shared<StateVars>(StateVars{{"tweens", TimelineChildren{slide("x", 10), slide("y", 20)}},
                                              {"align", "sequence"},
                                              {"paused", true},
                                              {"delay", 0.5},
                                              {"onStart", note("start")},
                                              {"onComplete", note("done ")},
                                              {"onCompleteParams", platform::Value::List{7}},
                                              {"colour", 1}});
    BaseTimelineState state(
        timeline, {}, BaseTrigger::alwaysFalse, [&](auto&) { journal.push_back("perform"); }, vars);
    state.onReset();
    EXPECT_TRUE(state.isTriggered() && !state.isConditionValid());
    EXPECT_THAT(logLines, testing::ElementsAre("WARNING: Unknown timeline properties."));

    step(1);
    state.perform();
    step(2);
    // Performing again while the state plays must not restart it or journal a second "perform".
    // After a step of 2, less the 0.5 delay, 1.5 of 2 has played: progress 0.75, with x at 10 and
    // y at 10.
    state.perform();
    EXPECT_NEAR(state.currentProgress(), 0.75, 1e-6);
    EXPECT_NEAR(box.x() + box.y(), 20, 1e-6);
    step(1);
    EXPECT_TRUE(state.isCompleted() && !state.isStarted());
    EXPECT_EQ(takeJournal(), (Journal{"perform", "start", "done 7"}));

    state.onReset();
    EXPECT_EQ(state.duration(), 0);
    // The box still stands at x = 10. Loaded with 4, the slide to 50 covers a quarter of its way
    // in a step of 1, reaching 10 + 40 / 4 = 20, and onExit() keeps the later step from moving it
    // on.
    state.saveTween(0, slide("x", 50));
    EXPECT_THAT([&] { state.saveTween(0, slide("x", 1)); }, failsWith(""));
    state.add(state.loadTween(0, nullptr, 4));
    state.perform();
    step(1);
    state.onExit();
    step(5);
    EXPECT_NEAR(box.x(), 20, 1e-6);
    EXPECT_EQ(journal, (Journal{"perform", "start"}));
}

TEST_F(TimelineStateTest, ThePlayheadMovesBothWaysOverLabelsAndNestedTimelines) {
    const auto nested = platform::create<StateTimeline>();
    nested->add(slide("y", 20));
    // The label falls at 1, so the nested timeline runs from 3 to 4. The set() below is placed one
    // before the end, also at 3.
    timeline->add(slide("x", 10)).add("middle").add(nested, "middle+=2");
    timeline->add([&] { journal.push_back("call"); }, "middle").set(box, {{"alpha", 0.5}}, "-=1");
    timeline->setEventCallback("onReverseComplete", [&] { journal.push_back("rewound"); });

    // Progress 0.875 of 4 is 3.5, halfway through the nested slide. The jump passes the callback
    // at "middle" without running it.
    timeline->setProgress(0.875, true);
    EXPECT_TRUE(box.x() == 10 && box.y() == 10 && box.alpha() == 0.5 && journal.empty());
    timeline->reverse();
    step(4);
    EXPECT_TRUE(box.x() == 0 && box.y() == 0 && box.alpha() == 1);
    timeline->play();
    step(5);
    EXPECT_EQ(box.y(), 20);
    // The single "call" comes after "rewound", so the callback ran on the forward pass and not
    // while reversing.
    EXPECT_EQ(journal, (Journal{"rewound", "call"}));
}

} // namespace

} // namespace morvik
