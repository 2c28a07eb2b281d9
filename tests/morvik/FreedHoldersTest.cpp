// A holder that is no shared object, and so no release scope keeps, may be freed by the very callback that it runs:
// each case lets a callback do that, and the holder must then touch nothing more of itself. Each case runs alone, so
// that a fault under the sanitizers names its site.

#include "morvik/data/records/BaseRecord.h"
#include "morvik/data/records/DateRecord.h"
#include "morvik/display/components/system/feed/FeedList.h"
#include "platform/display/tree/Quad.h"
#include "platform/kit/buttons/ToggleButton.h"
#include "support/RuntimeTest.h"
#include "support/SiteTable.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace morvik {
namespace {

using platform::Site;
using platform::siteName;

class FreedHoldersTest : public platform::RuntimeTest, public testing::WithParamInterface<Site<FreedHoldersTest>> {
public:
    static std::vector<Site<FreedHoldersTest>> sites();

protected:
    /// A step that shows one object, and whose actions may replace the whole sequence, as a guide that starts
    /// over does.
    Feed step(const platform::DisplayObjectPtr& object, bool replacesOnShow, bool replacesOnHide) {
        const Feed::Action replace = [this](Feed& /*running*/) { steps = FeedList(plainSteps()); };
        Feed feed(replacesOnShow ? replace : Feed::Action(), replacesOnHide ? replace : Feed::Action());
        feed.addContent(object);
        return feed;
    }

    std::vector<Feed> plainSteps() {
        std::vector<Feed> feeds(2);
        feeds[0].addContent(first);
        feeds[1].addContent(second);
        return feeds;
    }

    /// A record without a stored value, whose factory releases it and then gives `made`.
    std::unique_ptr<BaseRecord> recordReleasedBy(platform::Value made) {
        auto held = std::make_unique<BaseRecord>("holders", "key", nullptr);
        held->defaultValueFactory = [this, made] {
            record.reset();
            return made;
        };
        return held;
    }

    /// A step that selects two toggles, the first of which runs `onChange` when it is selected.
    std::unique_ptr<Feed> stepOfToggles(platform::Callback<void()> onChange) {
        auto held = std::make_unique<Feed>();
        const auto toggle = platform::create<platform::ToggleButton>();
        toggle->addEventListener(platform::Event::CHANGE, [onChange](platform::Event&) { onChange(); });
        held->addContent(toggle, "isSelected", true);
        held->addContent(second, "visible", true);
        return held;
    }

    bool isStored() const { return BaseRecord("holders", "key", nullptr).hasRecord(); }

    platform::DisplayObjectPtr first = platform::create<platform::Quad>(10, 10);
    platform::DisplayObjectPtr second = platform::create<platform::Quad>(10, 10);
    FeedList steps;
    std::unique_ptr<BaseRecord> record;
    std::unique_ptr<Feed> feed;
};

std::vector<Site<FreedHoldersTest>> FreedHoldersTest::sites() {
    return {
        {"FeedShowActionReplacesItsList",
         [](FreedHoldersTest& t) {
             t.steps = FeedList({t.step(t.first, true, false), t.step(t.second, false, false)});
             t.steps.start();
             EXPECT_EQ(t.steps.index(), -1); // of the new list, which nothing has started
         }},
        {"FeedHideActionReplacesItsList",
         [](FreedHoldersTest& t) {
             t.steps = FeedList({t.step(t.first, false, true), t.step(t.second, false, false)});
             t.steps.start();
             EXPECT_TRUE(t.first->isVisible());
             t.steps.next();
             EXPECT_EQ(t.steps.index(), -1);
             EXPECT_FALSE(t.second->isVisible());
         }},
        {"FeedConditionReplacesItsList",
         [](FreedHoldersTest& t) {
             std::vector<Feed> feeds;
             feeds.emplace_back(nullptr, nullptr, [&t] {
                 t.steps = FeedList(t.plainSteps());
                 return true;
             });
             t.steps = FeedList(std::move(feeds));
             t.steps.start();
             EXPECT_TRUE(t.steps.hasCurrentFeedValidate());
         }},
        {"RecordValueWhoseFactoryReleasesIt",
         [](FreedHoldersTest& t) {
             t.record = t.recordReleasedBy(5);
             EXPECT_EQ(t.record->value(), platform::Value(5));
             EXPECT_FALSE(t.isStored());
         }},
        {"RecordNumberWhoseFactoryReleasesIt",
         [](FreedHoldersTest& t) {
             t.record = t.recordReleasedBy("five");
             EXPECT_TRUE(std::isnan(t.record->number()));
         }},
        {"RecordDefaultWhoseFactoryReleasesIt",
         [](FreedHoldersTest& t) {
             t.record = t.recordReleasedBy(5);
             EXPECT_THROW(t.record->setDefaultValue(7), platform::Error);
         }},
        {"DateRecordWhoseFactoryReleasesIt",
         [](FreedHoldersTest& /*t*/) {
             auto dates = std::make_unique<DateRecord>("holders", "key");
             dates->defaultValueFactory = [&dates] {
                 dates.reset();
                 return platform::Value();
             };
             EXPECT_THROW(dates->spanDays(), platform::Error);
         }},
        {"FeedEntryWhoseChangeAddsToItsStep",
         [](FreedHoldersTest& t) {
             t.feed = t.stepOfToggles([&t] {
                 for (int more = 0; more < 8; ++more) {
                     t.feed->addContent(platform::create<platform::Quad>(10, 10));
                 }
             });
             t.feed->showContents();
             EXPECT_TRUE(t.second->isVisible()) << "the entries there at the start are all shown";
         }},
        {"FeedEntryWhoseChangeFreesItsStep",
         [](FreedHoldersTest& t) {
             t.feed = t.stepOfToggles([&t] { t.feed.reset(); });
             t.feed->showContents();
             EXPECT_FALSE(t.second->isVisible()) << "a freed step shows nothing more";
         }},
    };
}

TEST_P(FreedHoldersTest, AHolderFreedByItsOwnCallbackTouchesNothingMoreOfItself) {
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(FreedHolders, FreedHoldersTest, testing::ValuesIn(FreedHoldersTest::sites()),
                         siteName<FreedHoldersTest>);

} // namespace
} // namespace morvik
