/*
 * Sends the URL shortener, promotion list, feedback form, ad mediator and analytics through real
 * libcurl requests to a loopback server, then checks the exact bytes sent and the effect of each
 * reply. The fixture's helpers each start one service and mostly wait until the transfers are
 * done, so a test can read the server's recorded requests afterwards. The parameterised fixture
 * reuses the same helpers with a server that refuses, hangs, fails or answers rubbish, and checks
 * what the game keeps, shows and logs.
 */
#include "desktop/web/CurlTransport.h"
#include "morvik/display/managers/promote/PromoteManager.h"
#include "morvik/display/responses/social/FeedbackBox.h"
#include "morvik/services/advertisement/AdNetworkManager.h"
#include "morvik/services/api/facebook/FacebookHosts.h"
#include "morvik/services/shortenURL/GooGlManager.h"
#include "morvik/services/tracking/FacebookAnalytics.h"
#include "support/LoopbackServer.h"
#include "support/Pictures.h"
#include "support/ThemeTest.h"
#include "support/WebForms.h"

#include <gmock/gmock.h>

#include <array>
#include <thread>

namespace morvik {
namespace {

using platform::ScriptedWeb;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

// The quotes, the ampersand and the non-ASCII letter make the address change visibly if it is
// escaped wrongly or twice.
constexpr const char* LONG_ADDRESS = "https://games.example/get?id=1&from=\"é\"";

/// The services that a publisher runs, asked through libcurl at a server on this machine.
class PublisherWireTest : public ThemeTest {
protected:
    explicit PublisherWireTest(ScriptedWeb::Responder responder = serve, desktop::WebLimits limits = {})
        : server(std::move(responder)), curl(limits) {
        testHost.realWeb = &curl;
        testHost.deviceFacts.application = {.id = "org.game", .versionNumber = "3.1"};
        drawsFrames = false;
    }
    // A destructor's body runs before the members are destroyed, so the game quits while curl and
    // server, which it may still be using, exist.
    ~PublisherWireTest() override { quit(); }

    // Answers by path alone, so the query is judged by the tests and not here. An unknown path
    // gets 404, and "feedback" succeeds with an empty body.
    static platform::WebReply serve(const platform::WebRequest& request) {
        const std::map<std::string, std::string> bodies{
            {"urlshortener/v1/url", R"({"id": "https://s.example/x", "longUrl": "https://games.example/"})"},
            {"promote", R"([{"id": "b", "name": "B", "link": "", "genre": "", "description": "", "logo": "1%262"}])"},
            {"logo.png", std::string(platform::asText(platform::encodePng(platform::solidBitmap(8, 8))))},
            {"feedback", ""},
            {"mediate", "VIDEO"},
            {"v2.5/77/activities", R"({"success": true})"},
        };
        const std::string path = platform::pathOf(request.url);
        if (path == "uc") {
            // For a redirect the body holds the target, which sends the logo request on to
            // "/logo.png".
            return {.status = platform::LoopbackServer::REDIRECT, .body = "/logo.png"};
        }
        return bodies.contains(path) ? ScriptedWeb::ok(bodies.at(path)) : platform::WebReply{.status = 404};
    }

    // The transfers run in real time over sockets, so they are polled until curl is idle; the step
    // afterwards lets the game handle the results on its own clock. There is no time limit here,
    // so a silent server must be paired with a short one in WebLimits.
    void settle() {
        while (curl.isBusy()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            curl.poll();
        }
        step(1);
    }

    /// Returns the link that is then shared.
    std::string shorten() {
        // The service writes the link into this bag under "game", the same key that is read back
        // after settling.
        const auto links = platform::create<PropertyBag>();
        platform::create<GooGlManager>(root, "k&y")->getShortenURL(LONG_ADDRESS, {{"game", links}});
        settle();
        return links->get("game").toText();
    }

    PromoteManager& promote() {
        platform::create<PromoteManager>(root + "promote", root, "my game", platform::create<platform::List>());
        settle();
        return PromoteManager::CurrentManager();
    }

    void sendFeedback() {
        platform::create<FeedbackBox>(nullptr, OptionalDesigner(), "", root + "feedback", "")->show();
        // The step lets the box build its controls before they are looked up; at(0) throws if one
        // is missing.
        step(1);
        findAll<platform::TextArea>().at(0)->setText("100% fun\n& é=1");
        findAll<platform::TextInput>().at(0)->setText("a+b@c.d");
        tapButton("Send");
        settle();
    }

    FacebookAnalytics& startAnalytics() {
        // The graph host is replaced before the service is created, so that its posts go to the
        // loopback server. The plus in "id+1" shows whether form encoding is applied.
        FacebookHosts::current().graph = root;
        return *platform::create<FacebookAnalytics>(
            "v2.5", "77", [] { return "id+1"; }, true);
    }

    /// Returns the ads that were shown. A random one is "OTHER".
    std::vector<std::string> mediate() {
        const auto ads = platform::create<AdNetworkManager>(root + "mediate", AdNetworks());
        for (const std::string type : {"OTHER", "VIDEO"}) {
            ads->addAdType(type, [this, type] { _shownAds.push_back(type); });
        }
        // Fixing the random source makes the fallback predictable: it then picks "OTHER", so
        // "VIDEO" in the result means that the server's answer was followed.
        testHost.random().fixed = 0;
        ads->requestAdType(AdNetworkManager::STATUS_GAME_WIN);
        settle();
        return _shownAds;
    }

    /// Each request as in "GET mediate?status=tester".
    std::vector<std::string> wire() const {
        std::vector<std::string> lines;
        for (const platform::WebRequest& request : server.requests()) {
            // Cutting off the root hides the server's address from the expectations, which would
            // otherwise depend on where it listens.
            lines.push_back(request.method + " " + request.url.substr(root.size()));
        }
        return lines;
    }

    platform::LoopbackServer server;
    desktop::CurlTransport curl;
    // Must be declared after server, because members are initialised in that order. A derived
    // fixture may replace it before any service starts.
    std::string root = server.root();

private:
    std::vector<std::string> _shownAds;
};

TEST_F(PublisherWireTest, Shortener) {
    EXPECT_EQ(shorten(), "https://s.example/x");

    ASSERT_THAT(wire(), ElementsAre("POST urlshortener/v1/url?key=k%26y"));
    EXPECT_EQ(server.requests()[0].contentType, "application/json");
    // JSON escapes the quotes but leaves the ampersand and the accented letter as they are.
    EXPECT_EQ(server.requests()[0].body, R"({"longUrl":"https://games.example/get?id=1&from=\"é\""})");
}

TEST_F(PublisherWireTest, PromotionFollowsARedirectedLogo) {
    EXPECT_EQ(promote().listArr().size(), 1U);

    // The id "1%262" in the list is already encoded and must reach the server unchanged, not as
    // "1%25262". The third request is libcurl following the redirect.
    EXPECT_THAT(wire(), ElementsAre("GET promote?type=my%20game", "GET uc?id=1%262", "GET logo.png"));
}

TEST_F(PublisherWireTest, Feedback) {
    sendFeedback();

    EXPECT_THAT(alerts(), ElementsAre(StartsWith("MESSAGE SENT")));
    // Percent sign, line break, ampersand, accent and equals sign are each encoded once. The name
    // joins the application id and version set in the fixture's constructor.
    EXPECT_THAT(wire(), ElementsAre("GET feedback?comment=100%25%20fun%0A%26%20%C3%A9%3D1&contact=a%2Bb%40c.d"
                                    "&deviceType=32%20%28720%20x%201280%20%5B320dpi%5D%2C%20en%29"
                                    "&name=org.game%203.1"));
}

TEST_F(PublisherWireTest, Mediation) {
    EXPECT_THAT(mediate(), ElementsAre("VIDEO"));

    EXPECT_THAT(wire(), ElementsAre("GET mediate?status=game_win"));
}

TEST_F(PublisherWireTest, AnalyticsPostsNothingUntilItIsActivated) {
    // A fixed clock makes the _logTime in the expected body predictable.
    testHost.clock().setNow({1'700'000'000'000});
    FacebookAnalytics& analytics = startAnalytics();
    analytics.sendAppEvent({FacebookAnalytics::getCustomEvent("a&b", true, true, {{"value", 100000}})});
    settle();
    EXPECT_THAT(wire(), IsEmpty());

    // The event queued earlier is sent on activation, without another call to sendAppEvent().
    analytics.setActivated(true);
    settle();
    analytics.sendAppEvent({{{"hasFbFriend", true}}}, false, true);
    settle();

    ASSERT_THAT(wire(), ElementsAre("POST v2.5/77/activities", "POST v2.5/77/activities"));
    EXPECT_EQ(server.requests()[0].contentType, "application/x-www-form-urlencoded");
    // The first body is decoded to compare its fields, while the second is compared raw to pin
    // down the encoding and the order of fields. The arguments false and true reappear there as
    // tracking flags 0 and 1.
    EXPECT_THAT(
        platform::fieldsOf(server.requests()[0].body),
        ElementsAre(
            Pair("advertiser_tracking_enabled", "1"), Pair("application_tracking_enabled", "1"),
            Pair("attribution", "id+1"),
            Pair("custom_events",
                 R"([{"_appVersion":"3.1","_eventName":"a&b","_logTime":1700000000000,"lang":"en","value":100000}])"),
            Pair("event", "CUSTOM_APP_EVENTS")));
    EXPECT_EQ(server.requests()[1].body,
              "advertiser_tracking_enabled=0&application_tracking_enabled=1&attribution=id%2B1"
              "&custom_events=%5B%7B%22hasFbFriend%22%3Atrue%7D%5D&event=CUSTOM_APP_EVENTS");
}

// The first three end as failed requests: no connection, no reply before the time limit, and
// status 500. The last arrives as a successful reply with an unusable body.
enum class PublisherFault { Refuses, Hangs, Answers500, AnswersRubbish };

class FaultyPublisherTest : public PublisherWireTest, public testing::WithParamInterface<PublisherFault> {
protected:
    // Only a test that waits for it has a short timeout.
    FaultyPublisherTest()
        : PublisherWireTest(misbehave, GetParam() == PublisherFault::Hangs
                                           ? desktop::WebLimits{std::chrono::milliseconds(200)}
                                           : desktop::WebLimits()) {
        // Nothing has been requested yet at this point, so replacing root here redirects each
        // later service to an address that accepts no connection.
        if (GetParam() == PublisherFault::Refuses) {
            root = platform::LoopbackServer::refusingRoot();
        }
    }

    /// Rubbish comes with status 200, so it is a reply and not a failed request.
    static bool isAnswered() { return GetParam() == PublisherFault::AnswersRubbish; }

private:
    static std::optional<platform::WebReply> misbehave(const platform::WebRequest& request) {
        if (GetParam() == PublisherFault::Hangs) {
            // No reply is sent at all, which leaves the request open until the 200 ms limit ends
            // it.
            return std::nullopt;
        }
        // The length of 10 is given because the text contains a zero byte, where a plain C string
        // would end. The 500 reply carries the normal body, so a service that ignores the status
        // would wrongly succeed.
        return isAnswered() ? ScriptedWeb::ok(std::string("<html>\xFF\0{[", 10))
                            : platform::WebReply{.status = 500, .body = serve(request).body};
    }
};

TEST_P(FaultyPublisherTest, TheLongLinkStays) {
    EXPECT_EQ(shorten(), LONG_ADDRESS);

    // Rubbish surfaces as one uncaught parse error, while a failed request is handled with a
    // warning. Neither may log the key, store a record or lose the long link.
    EXPECT_EQ(takeUncaughtErrors().size(), isAnswered() ? 1U : 0U);
    EXPECT_EQ(hasLogged("[WARNING] Fail to Shortener a URL."), !isAnswered());
    EXPECT_FALSE(hasLogged("k%26y"));
    EXPECT_THAT(testHost.records.stored, IsEmpty());
}

TEST_P(FaultyPublisherTest, NothingIsPromotedAndTheListIsAskedForAgain) {
    PromoteManager& promotion = promote();
    // Built with a count of 1 or 0, the vector expects the message once for rubbish and no error
    // for a failed request.
    EXPECT_EQ(takeUncaughtErrors(), std::vector<std::string>(isAnswered() ? 1 : 0, "Cannot catch JSON for promotion."));
    EXPECT_THAT(alerts(), IsEmpty());

    promotion.show();

    EXPECT_THAT(alerts(), ElementsAre(StartsWith("INTERNET CONNECTION")));
    // Showing the empty list alerts the player and also starts a new request, which is still under
    // way here.
    EXPECT_TRUE(curl.isBusy());
}

TEST_P(FaultyPublisherTest, FeedbackIsKeptUnlessItWasAnswered) {
    sendFeedback();

    EXPECT_THAT(alerts(), ElementsAre(StartsWith(isAnswered() ? "MESSAGE SENT" : "OOPS...")));
    // The text is stored for a later try when sending failed. A reply with status 200 counts as
    // sent, whatever its body says.
    EXPECT_EQ(BaseRecord("LAST_FEEDBACK", "message", "").value().toText(), isAnswered() ? "" : "100% fun\n& é=1");
}

TEST_P(FaultyPublisherTest, ARandomAdIsShownAndItsReportIsKeptUnlessItWasAnswered) {
    // Analytics must exist before mediation, since the mediator's outcome is read from its queue
    // of events.
    FacebookAnalytics& analytics = startAnalytics();
    EXPECT_THAT(mediate(), ElementsAre("OTHER"));
    EXPECT_EQ(analytics.stackEvents().at(0).at("_eventName").toText(),
              isAnswered() ? "Ad Mediator Success" : "Ad Mediator Request Failure");

    analytics.setActivated(true); // the report quotes the rubbish, which is no UTF-8
    EXPECT_TRUE(analytics.isBusy());
    settle();

    // The report meets the same fault as the mediator did. An unreadable reply with status 200
    // still clears the queue, while a failed request leaves the event in it for later.
    EXPECT_EQ(analytics.stackEvents().size(), isAnswered() ? 0U : 1U);
    EXPECT_FALSE(analytics.isBusy() || analytics.hasPendingRequests());
    EXPECT_TRUE(hasLogged(isAnswered() ? "Unable to parse complete msg." : "Unable to parse error msg."));
}

std::string publisherFaultName(const testing::TestParamInfo<PublisherFault>& info) {
    // Names are matched by position, so a new fault must be added here in the same place as in the
    // list of values below; at() throws when a name is lacking.
    return std::array{"Refuses", "Hangs", "Answers500", "AnswersRubbish"}.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(, FaultyPublisherTest,
                         testing::Values(PublisherFault::Refuses, PublisherFault::Hangs, PublisherFault::Answers500,
                                         PublisherFault::AnswersRubbish),
                         publisherFaultName);

} // namespace
} // namespace morvik
