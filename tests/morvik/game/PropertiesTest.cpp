/*
 * Checks numeric properties from their value and bounds up to the text on a label, along with
 * countdowns and fluctuations built on a timer. Setters change the value at once, but a bound
 * label is refreshed by an update, so tests set values, run frames and then look. Fifty updates
 * make one second, and the expected frame numbers follow from that.
 */
#include "morvik/game/EngineTest.h"
#include "morvik/game/properties/CounterProperty.h"
#include "morvik/game/properties/FluctuationProperty.h"
#include "morvik/game/properties/binders/TextBinder.h"
#include "platform/display/tree/Quad.h"
#include "platform/kit/text/Label.h"

#include <fmt/format.h>

namespace morvik {

namespace {

using PropertiesTest = EngineTest;

TEST_F(PropertiesTest, ABinderIsRefreshedOnceForEachFrameWithAChange) {
    NumericProperty score(5);
    score.setSuffix(" pts");
    score.setValue(7);
    score.init();
    const auto label = platform::create<platform::Label>();
    TextBinder::createLabelBinder(score, label)->onRefreshFunc = [&](auto&, auto&) {
        journal.push_back(label->text());
    };
    // The 7 set before init is gone: the label starts from the 5 given to the constructor.
    EXPECT_EQ(label->text(), "5 pts");

    // Two changes before one update give a single refresh with the later value. The second frame
    // has no change and gives none, and neither does setting 2.5 again.
    score.setValue(1);
    score.setValue(2.5);
    tick(score, 2);
    score.setValue(2.5);
    tick(score);
    // With auto clean the 3 is shown for one frame and then falls back to 0, which is a change and
    // refreshes once more. The third frame is quiet.
    score.setAutoClean(true);
    score.setValue(3);
    tick(score, 3);
    // Destroyed before its next update, the property never shows the 9.
    score.setValue(9);
    score.destroy();
    EXPECT_EQ(journal, (Journal{"2.5 pts", "3 pts", "0 pts"}));

    EXPECT_THAT([] { TextBinder(platform::create<platform::Quad>(1, 1)); },
                failsWith("Cannot bind to a displayobject since it does not have \"text\" property."));
}

TEST_F(PropertiesTest, TheValueStaysWithinItsBounds) {
    NumericProperty number;
    // The three subvalues are minimum, ceiling and maximum. Not-a-number ends up as the ceiling,
    // here 50.
    number.setSubvalues(0, 50, 100).setValue(platform::NOT_A_NUMBER);
    EXPECT_EQ(number.value(), 50);
    // The lower ceiling pulls the value down to 20. The new maximum then sets the ceiling to 80
    // and leaves the value alone.
    number.setCeiling(20);
    number.setMaximum(80);
    EXPECT_TRUE(number.value() == 20 && number.ceiling() == 80);

    // The value of 20 is below the new minimum and rises to 200, and rangeMax is the span 400 -
    // 200. The next call has a ceiling above its maximum, so it is refused and changes nothing.
    number.setSubvalues(200, 300, 400);
    EXPECT_THAT([&] { number.setSubvalues(0, 9, 8); }, failsWith(""));
    EXPECT_TRUE(number.value() == 200 && number.ceiling() == 300 && number.rangeMax() == 200);
}

TEST_F(PropertiesTest, Texts) {
    NumericProperty n;
    NumericProperty orbs(1);
    orbs.setSubvalues(0, 8, 8);
    struct Case {
        double value;
        ToStringFunc text;
        const char* expected;
    };
    // Fractions are cut in some formats and rounded up in others. One of 8 orbs is 12.5 percent
    // and shows 12%, while 61 seconds count as 2 minutes and 3661.2 seconds as 01:01:02. A
    // negative time wraps round the day: 86400 - 0.75 is 23:59:59 and 250 thousandths.
    for (const Case& each : std::vector<Case>{
             {2.999, NumericProperty::buildRoundUpToStringFunc(n, 2), "2.99"},
             {0, NumericProperty::buildPercentageToStringFunc(orbs), "12%"},
             {0, NumericProperty::buildDetailValuesToStringFunc(orbs), "1 / 8"},
             {1234567, NumericProperty::buildSeperatorToStringFunc(n), "1,234,567"},
             {-123456, NumericProperty::buildSeperatorToStringFunc(n), "-123,456"},
             {1234.5678, NumericProperty::buildSeperatorToStringFunc(n), "1,234.5678"},
             {61, CounterProperty::buildToStringInMinutesFunc(n), "2"},
             {3661.2, CounterProperty::buildToStringInHMSFunc(n), "01:01:02"},
             {3661.2, CounterProperty::buildToStringInHMSFunc(n, ""), "1:1:2"},
             {-0.75, CounterProperty::buildToStringInHMSMFunc(n), "23:59:59:0250"},
             {7200, CounterProperty::buildToStringInMSFunc(n), "120:00"},
             {7200.0625, CounterProperty::buildToStringInMSMFunc(n), "120:00:06"},
             {5, CounterProperty::buildToStringInMSFunc(n, " "), "  : 5"},
             {7.25, CounterProperty::buildToStringInSecFunc(n, "0", ".", 1), "07.2"},
         }) {
        // The rows that read orbs do not depend on the value set here.
        n.setValue(each.value);
        EXPECT_EQ(each.text(), each.expected);
    }
}

TEST_F(PropertiesTest, ACountdownShowsEveryHundredthAndEndsOnTime) {
    CounterProperty countdown(timer, 0, 0, 30, -1, 1, false);
    countdown.setToStringFunc(CounterProperty::buildToStringInSecFunc(countdown, "0", ":", 2));
    std::vector<int> steps;
    std::vector<int> ends;
    int frame = 0;
    countdown.onStepCompletedFunc = [&] { steps.push_back(frame); };
    countdown.onCountDownCompletedFunc = [&] { ends.push_back(frame); };
    // Frames before start must not count, so the first update after it still begins from the full
    // 30 seconds.
    tick(countdown, 5);
    countdown.start();

    for (frame = 1; frame <= 1510; ++frame) {
        countdown.update();
        // Each update takes 0.02 seconds, two hundredths: the text is 29:98 after the first and
        // 00:00 after number 1500. The last ten updates must stay at zero without ending again.
        const int left = std::max(3000 - 2 * frame, 0);
        ASSERT_EQ(countdown.toString(), fmt::format("{:02}:{:02}", left / 100, left % 100));
    }
    EXPECT_THAT(ends, testing::ElementsAre(1500));
    EXPECT_TRUE(steps.size() == 30 && steps.front() == 50 && steps.back() == 1500);

    // The new counter waits: the value is 30 until start(true) brings in the 90.
    countdown.setCounter(0, 0, 90, true);
    EXPECT_EQ(countdown.value(), 30);
    countdown.start(true);
    EXPECT_EQ(countdown.value(), 90);
}

TEST_F(PropertiesTest, AFluctuationRestartsOrTurnsBackUntilItsLoopsAreUsedUp) {
    FluctuationProperty blink(timer, 1, 1, 0.2);
    // Fifty frames lead from 1 to 0.2. The next one restarts from 1 and takes a first step of 0.8
    // / 50, giving 0.984.
    tick(blink, 50);
    EXPECT_EQ(blink.value(), 0.2);
    tick(blink);
    EXPECT_DOUBLE_EQ(blink.value(), 0.984);

    FluctuationProperty roundTrip(timer, 1, 0, 1, 1, true);
    tick(roundTrip, 50);
    EXPECT_EQ(roundTrip.value(), 1);
    // The way back takes fifty frames too. The hundredth update still returns true, and the one
    // after it returns false because the single loop is used up.
    tick(roundTrip, 49);
    EXPECT_TRUE(roundTrip.update());
    EXPECT_FALSE(roundTrip.update());
    EXPECT_EQ(roundTrip.value(), 0);
}

} // namespace

} // namespace morvik
