/*
 * Tests when the game asks for a rating, which view it shows and where the answer goes. A scripted
 * clock and version number decide whether a visit prompts, and the answer given in the box feeds
 * back into that decision. Closing the box submits the result, either as a request to the rating
 * script or by way of the store page of the device. The tests therefore read the outcome from
 * requests, opened pages and the remembered last rating.
 */
#include "morvik/display/components/core/bars/ScaleBar.h"
#include "morvik/display/responses/social/RatingBox.h"
#include "platform/kit/edit/TextInput.h"
#include "support/SocialTest.h"

namespace morvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RatingBoxTest : public SocialTest {
protected:
    // One second more than the waiting time of one hour, so that visits this far apart fail to
    // prompt for other reasons only.
    static constexpr double OVER_AN_HOUR = 3601;

    void showBox(const char* statistics = "", const StoreURLs& stores = {}) {
        box = platform::create<RatingBox>(nullptr, std::nullopt, "game");
        box->setRatingData(statistics);
        // Has to be set before a button can close the box. The stores are captured by value,
        // because the argument may be a temporary that is gone by then; the box is read from the
        // fixture when the callback runs.
        box->onCloseFunc = [this, stores] { box->submitToURL("https://maker.example/rate", stores); };
        box->show();
        frame();
    }

    void giveStars(double stars) {
        const platform::Rectangle bar = findIn<ScaleBar>(*box)->boundsIn(nullptr);
        // Aims a quarter star short of the right edge of the wanted star. For 2 this is 1.75 / 5 =
        // 0.35 of the width, which the bar counts as two full stars.
        tap({bar.x + bar.width * (stars - 0.25) / 5, bar.center().y});
        frame();
    }

    /// The first that can be seen.
    template <class T>
    static T* findIn(platform::Container& parent) {
        // Searches depth first and skips a hidden child together with everything in it. The type
        // looked for must itself be a container, because the second cast starts from one.
        for (const auto& child : parent.children()) {
            auto* container = child->isVisible() ? dynamic_cast<platform::Container*>(child.get()) : nullptr;
            if (T* found = dynamic_cast<T*>(container); found || (container && (found = findIn<T>(*container)))) {
                return found;
            }
        }
        return nullptr;
    }

    /// Which of the next visits ask for a rating, as "x", when they are `seconds` apart.
    std::string promptsIn(int visits, double seconds) {
        std::string prompts;
        for (int i = 0; i < visits; ++i) {
            testHost.clock().advance(seconds);
            // Each call counts as a visit, so it must be made exactly once per round. The last
            // argument is in days: 1.0 / 24 is one hour.
            prompts += RatingBox::isAutoShowEnabled(2, 3, 1.0 / 24) ? 'x' : '-';
        }
        return prompts;
    }

    std::vector<std::string> sent(const std::string& field) const {
        std::vector<std::string> values;
        for (const auto& request : testHost.peer.requests) {
            values.push_back(platform::queryOf(request.url)[field]);
        }
        return values;
    }

    std::shared_ptr<RatingBox> box;
};

TEST_F(RatingBoxTest, AsksOnEveryThirdVisitOnceAnHourHasPassed) {
    EXPECT_EQ(promptsIn(3, 3000), "---"); // the hour starts with the second visit
    // The visits continue at 12000, 15000 and 18000 seconds. The hour that began at 6000 is over
    // by the first of them, but only the sixth visit is a third one again.
    EXPECT_EQ(promptsIn(3, 3000), "--x");

    showBox();
    tapButton("Later");
    EXPECT_THAT(sent("rating"), IsEmpty());
    // The third visit comes 3000 seconds after the box, too early. By the sixth the hour is over,
    // even when counted from the second visit.
    EXPECT_EQ(promptsIn(6, 1000), "-----x");
}

TEST_F(RatingBoxTest, AsksAgainOnlyAfterALowRatingAndAnUpdate) {
    showBox();
    giveStars(2);
    tapButton("Submit");
    // Time and number of visits would allow a prompt, but the version has not changed since the
    // low rating.
    EXPECT_EQ(promptsIn(3, OVER_AN_HOUR), "---");
    testHost.deviceFacts.application.versionNumber = "7.0";
    EXPECT_EQ(promptsIn(3, OVER_AN_HOUR), "--x");

    showBox();
    // Sends the 2.5 stars the bar starts with. That is not a low rating, so even the next version
    // does not ask again.
    tapButton("Submit");
    testHost.deviceFacts.application.versionNumber = "8.0";
    EXPECT_EQ(promptsIn(3, OVER_AN_HOUR), "---");
    EXPECT_THAT(sent("rating"), ElementsAre("2", "2.5"));
}

TEST_F(RatingBoxTest, AsksForASuggestionWithFewStarsAndSendsItWithAny) {
    showBox();
    EXPECT_FALSE(findIn<platform::TextInput>(*box));
    giveStars(2);
    ASSERT_TRUE(findIn<platform::TextInput>(*box));
    tap(*findIn<platform::TextInput>(*box));
    typeText("More bosses & orbs");
    // Hides the field for the suggestion but keeps its text, which is sent along with the four
    // stars.
    giveStars(4);
    EXPECT_FALSE(findIn<platform::TextInput>(*box));
    tapButton("Submit");

    EXPECT_THAT(sent("rating"), ElementsAre("4"));
    EXPECT_THAT(sent("comment"), ElementsAre("More bosses & orbs"));
}

TEST_F(RatingBoxTest, TheSimpleViewSendsOnlyWhatIsSubmitted) {
    showBox(R"({"popUpType": "Simple"})");
    tapButton("Later");
    EXPECT_THAT(sent("rating"), IsEmpty());
    // Closing with "Later" gives no rating, which leaves the last one counted as under the
    // threshold.
    EXPECT_TRUE(RatingBox::isLastRatingUnderThreshold());

    showBox(R"({"popUpType": "Simple"})");
    giveStars(5);
    tapButton("Submit");
    EXPECT_THAT(sent("rating"), ElementsAre("5"));
}

TEST_F(RatingBoxTest, LeadsToTheStoreOfTheDeviceInAllButTheStandardView) {
    const StoreURLs stores{.appleURL = "https://apple.example/", .linuxURL = "https://linux.example/"};

    showBox(R"({"popUpType": "Simple"})", stores);
    // With a store for this device the simple view gives way to an alert.
    EXPECT_FALSE(box->hasShown());
    EXPECT_THAT(alerts(), ElementsAre("PLEASE HELP!: Rate us on app store now!"));
    // Lets go of the box before the alert is answered, so "Sure!" has to work without the fixture
    // holding it.
    box.reset();
    EXPECT_TRUE(RatingBox::isLastRatingUnderThreshold());
    tapButton("Sure!");
    // Going to the store counts as a good rating, though no number is sent.
    EXPECT_FALSE(RatingBox::isLastRatingUnderThreshold());

    testHost.deviceFacts.operatingSystem = "iPhone OS";
    showBox(R"({"popUpType": "ReviewStat", "score": 4.3})", stores);
    // The bar shows the score in quarter stars: 4.3 lies nearest to 4.25.
    EXPECT_EQ(findIn<ScaleBar>(*box)->value(), 4.25);
    tapButton("Rate Us");

    // Data that cannot be parsed leads to the standard view, which sends its rating and leaves the
    // store closed.
    showBox("[\"unreadable", stores);
    tapButton("Submit");

    EXPECT_THAT(testHost.browser().opened, ElementsAre("https://linux.example/", "https://apple.example/"));
    EXPECT_THAT(sent("rating"), ElementsAre("2.5"));
}

TEST_F(RatingBoxTest, AStoreThatNoBrowserOpenedCountsAsNoRating) {
    // Makes the visit to the store fail, and a failed visit must not be remembered as a rating.
    testHost.browser().isInstalled = false;
    showBox(R"({"popUpType": "ReviewStat"})", {.linuxURL = "https://linux.example/"});
    tapButton("Rate Us");

    EXPECT_THAT(alerts(), ElementsAre("NO BROWSER: Sorry, no web browser could be opened."));
    EXPECT_TRUE(RatingBox::isLastRatingUnderThreshold());
    EXPECT_THAT(sent("rating"), IsEmpty());
}

} // namespace
} // namespace morvik
