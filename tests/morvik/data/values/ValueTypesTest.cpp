/*
 * Pins down how parameters and addresses turn into text, how bounded values clamp and step, and
 * how value maps and lists are merged and joined. The tests need no running engine and compare
 * exact results, so a change in escaping, rounding or the handling of blanks shows up here.
 */
#include "morvik/data/values/Scale.h"
#include "morvik/data/values/Url.h"
#include "morvik/util/ObjectUtils.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace morvik {

TEST(ParamsTest, RendersValuesAndSkipsBlankOnes) {
    Params params;
    params.addParam("a", "x y\r\nz").addParam("b", 100000).addParam("c", false);
    // The blank second "a" neither clears nor replaces the first. Empty text, null and an empty
    // value leave no trace in the output, while false is kept.
    params.addParam("a", "").addParam("d", nullptr).addParam("e", {});
    params.set("f", "");
    // When encoding, the pair \r\n becomes a single %0A; the unencoded form below keeps both
    // characters.
    EXPECT_EQ(params.toString(), "a=x%20y%0Az&b=100000&c=false");
    EXPECT_EQ(params.toString(";", false), "a=x y\r\nz;b=100000;c=false");
    EXPECT_THROW(params.addParam("g", platform::create<platform::Object>()), platform::Error);
}

TEST(ParamsTest, LinkHoldersAreSharedWithClonesAndRenderedLate) {
    const auto link = platform::create<Url>();
    const auto properties = platform::create<PropertyBag>();
    Url share("http://share");
    // Both holders are still empty when added. The clone shares them, so it shows what they
    // receive later, but a parameter added to the clone stays out of the original.
    share.addParam("url", link).addParam("with", properties);
    const auto copy = share.clone();
    EXPECT_EQ(copy->toString(), "http://share?url=&with=%7B%7D");

    link->set("mainURL", "http://s/1");
    properties->set("game", "g");
    copy->addParam("x", 1);
    EXPECT_EQ(copy->toString("&", false), R"(http://share?url=http://s/1&with={"game":"g"}&x=1)");
    EXPECT_FALSE(share.hasOwnProperty("x"));
}

TEST(ParamsTest, AnAddressHasAQueryOnlyWithParameters) {
    EXPECT_EQ(Url("http://a").toString(), "http://a");
    EXPECT_EQ(Url("").addParam("a", 1).toString(), "a=1");
    EXPECT_EQ(Url("http://a?b").addParam("a", 1).toString(), "http://a?b?a=1");
}

TEST(RangeTest, ClampsOnWritesAndReportsOnlyChanges) {
    Range range(5);
    int changes = 0;
    range.onChangeValueFunc = [&] { ++changes; };
    // The value already sits at the upper bound of 5, so 7 clamps to no change. The ratio then
    // gives 0.8 * 5 = 4, the first change.
    range.setValue(7);
    EXPECT_EQ(changes, 0);
    range.setRatio(0.8);
    range.setMaximum(2);
    // Moving a bound does not touch the value; the next write does the clamping. With minimum 3
    // above maximum 2 the maximum wins, so writing 0 yields 2.
    EXPECT_EQ(range.value(), 4);
    range.setMinimum(3);
    range.setValue(0);
    EXPECT_EQ(range.value(), 2);
    EXPECT_EQ(changes, 2);
}

TEST(RangeTest, AScaleReadsAndIsBoundedInWholeUnits) {
    Scale scale(1.7, 0, 5.4, 0.5);
    EXPECT_EQ(scale.value(), 1.5);
    EXPECT_EQ(scale.step(), 3);
    // The bound 5.4 holds ten whole units of 0.5, that is 5, so the ratio is 1.5 / 5 = 0.3. Later
    // 2.9 holds five units, and step 9 is cut to 5, giving 2.5.
    EXPECT_EQ(scale.ratio(), 0.3);
    scale.setMaximum(2.9);
    scale.setStep(9);
    EXPECT_EQ(scale.value(), 2.5);
}

TEST(ObjectUtilsTest, MergesAndListsValues) {
    using Map = platform::Value::Map;
    EXPECT_EQ(ObjectUtils::mergeObjects(Map{{"a", 1}, {"b", 1}}, Map{{"b", 2}}), (Map{{"a", 1}, {"b", 2}}));
    EXPECT_FALSE(ObjectUtils::clone(Map()));
    const platform::Value::List values{"a,b", 3, platform::create<Url>("u v"), Map(), nullptr};
    // The comma inside the first value is escaped, so it cannot be taken for a separator. The
    // number, the empty map and the null are left out.
    EXPECT_EQ(ObjectUtils::getValuesAsString(values), "a%2Cb,u%20v");
}

} // namespace morvik
