/*
 * Checks how analytics events are built, stacked and posted. getCustomEvent and the builders make
 * records; sendAppEvent puts them on a stack, which goes out newest first in one post when the
 * manager is active and no other post is in flight. The scripted web keeps the requests, and
 * posts() shows them as the names of their events, so `ba` means that b stood ahead of a.
 */
#include "morvik/services/tracking/FacebookAnalytics.h"
#include "platform/core/Json.h"
#include "support/RuntimeTest.h"
#include "support/WebForms.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

using Events = FacebookAnalytics;
using platform::ScriptedWeb;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

class FacebookAnalyticsTest : public platform::RuntimeTest {
protected:
    static FacebookAnalytics& start() { return *platform::create<FacebookAnalytics>("v2.5", "77", nullptr, true); }
    static void send(std::string_view name) { Events::CURRENT_MANAGER().sendAppEvent({Events::getCustomEvent(name)}); }

    /// Each as the names of its events, run together.
    std::vector<std::string> posts() const {
        std::vector<std::string> batches;
        for (const platform::WebRequest& request : testHost.peer.requests) {
            // The records travel as JSON text inside one form field, so the body is decoded twice.
            const platform::Value records = platform::parseJson(platform::fieldsOf(request.body).at("custom_events"));
            batches.emplace_back();
            for (const platform::Value& record : *records.list()) {
                batches.back() += record["_eventName"].toText();
            }
        }
        return batches;
    }
};

TEST_F(FacebookAnalyticsTest, ThereIsExactlyOne) {
    EXPECT_FALSE(Events::isAvailable());
    // The function is passed uncalled, since ThrowsMessage calls it itself to catch the error.
    EXPECT_THAT(Events::CURRENT_MANAGER, ThrowsMessage<platform::Error>("Not declare fb analytics."));
    const FacebookAnalytics& first = start();
    EXPECT_THAT(start, ThrowsMessage<platform::Error>("Duplicate fb analytics."));
    EXPECT_EQ(&Events::CURRENT_MANAGER(), &first);
}

TEST_F(FacebookAnalyticsTest, StacksUntilActivatedAndWhileAPostIsInFlight) {
    FacebookAnalytics& analytics = start();
    // Activating with an empty stack posts nothing, and switching off again makes the events below
    // wait.
    analytics.setActivated(true);
    analytics.setActivated(false);
    send("a");
    send("b");
    EXPECT_THAT(posts(), IsEmpty());

    // Activation posts a and b together; c comes while that post is in flight and has to wait.
    analytics.setActivated(true);
    send("c");
    testHost.peer.answer("activities", ScriptedWeb::ok(R"({"success": true})"));
    // Activating again when already active does not flush c. It goes out with the next event, as
    // `dc`.
    analytics.setActivated(true);
    step(1);
    EXPECT_THAT(posts(), ElementsAre("ba"));
    EXPECT_TRUE(hasLogged("[WARNING] Send data to fb analytics. Successfully? true"));

    send("d");
    EXPECT_THAT(posts(), ElementsAre("ba", "dc"));
}

TEST_F(FacebookAnalyticsTest, AFailedBatchGoesOutOnlyBehindLaterEvents) {
    FacebookAnalytics& analytics = start();
    send("a");
    send("b");
    analytics.setActivated(true);
    send("c");

    testHost.peer.answer("activities", {.status = 400, .body = R"({"error": {"message": "Bad id"}})"});
    // The refused batch went back beneath c and is not retried by itself. This event sets it off:
    // d, c, then b and a, in one post.
    send("d");
    testHost.peer.answer("activities", ScriptedWeb::ok(""));
    step(1);

    EXPECT_THAT(posts(), ElementsAre("ba", "dcba"));
    EXPECT_THAT(analytics.stackEvents(), IsEmpty());
    EXPECT_TRUE(hasLogged("[WARNING] Fail to send data to fb analytics: Bad id"));
}

TEST_F(FacebookAnalyticsTest, EveryPostCarriesTheAttributionAlsoWhenThereIsNone) {
    // Captured by reference and read through the callback for each post, so a change here shows in
    // the next one.
    std::string attribution;
    platform::create<FacebookAnalytics>("v2.5", "77", [&attribution] { return attribution; })->setActivated(true);
    testHost.peer.on("activities", ScriptedWeb::ok(R"({"success": true})"));

    // The plus sign shows that the value survives form encoding, and the last round that nothing
    // is remembered from the post before.
    for (const std::string each : {"", "id+1", ""}) {
        attribution = each;
        send("a");
        // Lets the post finish; the next event would otherwise be stacked and not posted.
        step(1);
        const platform::FormFields fields = platform::fieldsOf(testHost.peer.requests.back().body);
        // An absent field would read `none`, so the field has to be there even when it is empty.
        EXPECT_EQ(fields.contains("attribution") ? fields.at("attribution") : "none", each);
    }
    EXPECT_EQ(testHost.peer.requests.size(), 3U);
}

TEST_F(FacebookAnalyticsTest, StandardKeysOverwriteTheSendersAndCanBeLeftOut) {
    testHost.deviceFacts.application.versionNumber = "3.1";
    testHost.clock().setNow({1234.75});

    // The sender's lang is overwritten with en, while day passes through. The time is cut to whole
    // seconds, 1234.75 to 1234.
    EXPECT_EQ(platform::toJson(Events::getCustomEvent("Go", true, true, {{"lang", "xx"}, {"day", 2}})),
              R"({"_appVersion":"3.1","_eventName":"Go","_logTime":1234,"day":2,"lang":"en"})");
    EXPECT_EQ(platform::toJson(Events::getCustomEvent("", false, false)), R"({"lang":"en"})");
}

TEST_F(FacebookAnalyticsTest, OptionsAreStoredLeftOutOrRefusedByTheirType) {
    // Returns the record as JSON, or the message if the option was refused, so that both can be
    // compared as text.
    const auto outcome = [](std::string_view key, const platform::Value& value, bool isCustom = false) -> std::string {
        try {
            return platform::toJson(Events::getCustomEventOption(key, value, {}, isCustom));
        } catch (const platform::Error& error) {
            return error.what();
        }
    };

    EXPECT_EQ(outcome("fb_success", 1), R"({"fb_success":1})");
    // Here -1 means not given, so the key is left out without an error.
    EXPECT_EQ(outcome("fb_success", -1), "{}");
    EXPECT_EQ(outcome("fb_num_items", 1.5), "Invalid fb analytics option value: fb_num_items");
    EXPECT_EQ(outcome("_valueToSum", -1.5), R"({"_valueToSum":-1.5})");
    // A negative sum is a valid value, as the line above shows, so not-a-number marks the missing
    // one here.
    EXPECT_EQ(outcome("_valueToSum", platform::NOT_A_NUMBER), "{}");
    EXPECT_EQ(outcome("_valueToSum", "1"), "Invalid fb analytics option value: _valueToSum");
    EXPECT_EQ(outcome("fb_level", ""), R"({"fb_level":""})");
    // For a text option the mark is 0: it is left out, while 5 is refused as the wrong type and an
    // empty text is stored.
    EXPECT_EQ(outcome("fb_level", 0), "{}");
    EXPECT_EQ(outcome("fb_level", 5), "Invalid fb analytics option value: fb_level");
    EXPECT_EQ(outcome("mine", true), "Unknown fb analytics option: mine");
    // The same key and value pass once the option is declared custom.
    EXPECT_EQ(outcome("mine", true, true), R"({"mine":true})");
}

TEST_F(FacebookAnalyticsTest, BuildersPutEachArgumentUnderItsKey) {
    // Takes the record by value because it erases the four standard keys, which leaves the
    // builder's own arguments in key order. Without an event name, at() throws.
    const auto brief = [](Events::Record record) {
        std::string text = record.at("_eventName").toText();
        for (const char* standard : {"_eventName", "_appVersion", "_logTime", "lang"}) {
            record.erase(standard);
        }
        for (const auto& [key, value] : record) {
            text += " " + key + "=" + value.toText();
        }
        return text;
    };

    EXPECT_EQ(brief(Events::getMobileActivateAppEvent()), "fb_mobile_activate_app");
    EXPECT_EQ(brief(Events::getMobileSearchEvent()), "fb_mobile_search");
    // Called without arguments, the builder adds no options, so its defaults are values that are
    // left out.
    EXPECT_EQ(brief(Events::getMobileAddToCartEvent()), "fb_mobile_add_to_cart");
    EXPECT_EQ(brief(Events::getMobileAddToWishListEvent(1.5, {}, {}, "EUR")),
              "fb_mobile_add_to_wishlist _valueToSum=1.5 fb_currency=EUR");
    // The 0 for payment info is stored: 0 is an answer here, and does not mean that the option is
    // missing.
    EXPECT_EQ(brief(Events::getMobileInitiatedCheckOutEvent(2.5, "type", "id", 3, 0, "EUR")),
              "fb_mobile_initiated_checkout _valueToSum=2.5 fb_content_id=id fb_content_type=type fb_currency=EUR "
              "fb_num_items=3 fb_payment_info_available=0");
    // The rating goes under _valueToSum, and the argument given as {} leaves no key behind.
    EXPECT_EQ(brief(Events::getMobileRateEvent(4, {}, "id", 5)),
              "fb_mobile_rate _valueToSum=4 fb_content_id=id fb_max_rating_value=5");
}

} // namespace
} // namespace morvik
