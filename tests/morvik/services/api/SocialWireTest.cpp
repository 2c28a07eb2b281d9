/*
 * Runs the Facebook and Twitter logins, score submissions, posts and the rating box over real
 * HTTP, with libcurl talking to a loopback server that answers from the scripted network. A test
 * scripts replies by method and path, triggers a feature, calls settle until the transfers are
 * done, and then compares the requests the server recorded with the expected text. The
 * parameterised fixture further down reuses this setup but breaks a chosen request in one of four
 * ways, to pin down what the player sees and what is stored after a failure.
 */
#include "desktop/web/CurlTransport.h"
#include "morvik/data/values/Url.h"
#include "morvik/display/managers/SocialManager.h"
#include "morvik/services/api/facebook/FacebookHosts.h"
#include "morvik/services/api/twitter/TwitterAPI.h"
#include "morvik/services/api/twitter/TwitterHosts.h"
#include "morvik/services/api/twitter/TwitterOAuth.h"
#include "morvik/services/api/twitter/TwitterParams.h"
#include "morvik/services/gamecenter/facebook/FacebookGameService.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "platform/core/Text.h"
#include "platform/kit/list/List.h"
#include "support/LoopbackServer.h"
#include "support/SocialTest.h"

#include <thread>

namespace morvik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// The social features on libcurl, against a server on this machine.
class SocialWireTest : public SocialTest {
protected:
    // The members are initialised before this body runs, so the server already has a root to hand
    // out here.
    explicit SocialWireTest(desktop::WebLimits limits = {}) : curl(limits) {
        testHost.realWeb = &curl;
        drawsFrames = false;
        // Both hosts are redirected before makeLogin, so that the login is built against the
        // loopback root.
        FacebookHosts::current().graph = server.root();
        TwitterHosts::current().api = server.root();
        makeLogin();
    }
    // Quits while curl and the server still exist. Both are members of this class and are gone by
    // the time the base destructor runs, although testHost has been given a pointer to curl.
    ~SocialWireTest() override { quit(); }

    // Polls on the test's own thread until no transfer is left, sleeping briefly so that the loop
    // does not spin. A reply that starts another request keeps curl busy, so a chain such as app
    // token, inspection and call finishes within one settle.
    void settle() override {
        while (curl.isBusy()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            curl.poll();
        }
        frame();
    }

    // The key is a method and path without the query, such as "GET me/scores". A second reply for
    // the same key replaces the first.
    void reply(const std::string& request, std::string body) {
        network.replies[request] = platform::ScriptedWeb::ok(std::move(body));
    }

    // The root has to end in a slash, because paths are appended to it directly. The closing
    // settle lets the statistics arrive, or fail, before a test opens the box.
    void setUpRating(const std::string& root) {
        const auto statistics = platform::create<Url>(root + "stats");
        statistics->addParam("type", "ios").addParam("key", "game");
        SocialManager::CURRENT_MANAGER().setRatingBox(
            {.portalAppID = "game", .ratingStatURL = statistics, .portalURL = root + "rate"});
        settle();
    }

    // Takes the network by reference, so replies scripted after construction still count.
    platform::LoopbackServer server{std::ref(network)};
    // Declared after the server and therefore destroyed before it, so no transfer outlives its
    // peer.
    desktop::CurlTransport curl;
};

// Follows a player from the login code to a posted score and compares the whole traffic in order.
// After the code exchange come four calls, each preceded by an app token request and an inspection
// of the user token, which makes 1 + 4 * 3 = 13 requests.
TEST_F(SocialWireTest, LogsInReadsFriendsAndSubmitsAScore) {
    // The slashes and dots in the id show whether ids are escaped: 7/../8 has to leave as
    // 7%2F..%2F8 in the picture request instead of climbing to another path.
    reply("GET 1234/scores", R"({"data": [{"user": {"id": "7/../8", "name": "Zoë"}, "score": 30}]})");
    const auto list = platform::create<platform::List>();

    logIn();
    // The service is a temporary that is released at the end of this statement, so its pending
    // replies have to be handled without the caller holding it.
    platform::create<FacebookGameService>(*login, FacebookGameServiceOptions{.list = list.get()})
        ->requestFriendScores(true);
    settle();
    // TYPE_MAX reads the stored score before it posts, hence the GET of me/scores ahead of the
    // POST.
    platform::create<FacebookGameService>(*login)->sumbitScore(true, FacebookGameService::TYPE_MAX, 100000);
    settle();

    std::vector<std::string> wire;
    for (const auto& request : server.requests()) {
        wire.push_back(request.method + " " + request.url.substr(server.root().size()));
    }
    const std::string client = "client_id=1234&client_secret=0123456789abcdef0123456789abcdef";
    const std::string appToken = "GET oauth/access_token?" + client + "&grant_type=client_credentials";
    // The escaped form of user|token+1%. Left bare, the plus could be read as a space and the
    // percent sign as the start of an escape.
    const std::string token = "user%7Ctoken%2B1%25";
    const std::string inspection = "GET debug_token?access_token=1234%7Capp%2Ftoken&input_token=" + token;
    const std::vector<std::string> expected{"GET oauth/access_token?" + client +
                                                "&code=Good-code_1&redirect_uri=fb1234%3A%2F%2Fauthorize%2F",
                                            appToken,
                                            inspection,
                                            "GET 1234/scores?access_token=" + token + "&fields=score%2Cuser&limit=50",
                                            appToken,
                                            inspection,
                                            "GET v2.4/7%2F..%2F8/picture?access_token=" + token + "&redirect=false",
                                            appToken,
                                            inspection,
                                            "GET me/scores?access_token=" + token + "&fields=score%2Cuser",
                                            appToken,
                                            inspection,
                                            "POST me/scores?access_token=" + token + "&score=100000"};
    EXPECT_THAT(wire, testing::ElementsAreArray(expected));
    EXPECT_THAT(namesIn(*list), ElementsAre("", "Zoë"));
    // The user token, the app token and the query names contain this word, so a logged request
    // address would show up here.
    EXPECT_FALSE(hasLogged("token"));
    EXPECT_FALSE(hasLogged(FakeSocialNetwork::APP_SECRET));
}

/// The "Authorization" header's parameters, after checking its signature as a service would.
platform::FormFields verifiedProtocol(const platform::WebRequest& request, std::string_view tokenSecret) {
    const std::string header = platform::headerOf(request, "Authorization");
    EXPECT_THAT(header, testing::StartsWith("OAuth oauth_"));
    // Turns the header into a query string: OAuth a="1", b="2" first becomes OAuth a="1&b="2" and
    // then, without the quotes, OAuth a=1&b=2. The next line cuts off the scheme up to the first
    // space.
    const std::string pairs = platform::replaceAll(platform::replaceAll(header, "\", ", "&"), "\"", "");
    platform::FormFields protocol = platform::fieldsOf(pairs.substr(pairs.find(' ') + 1));

    // A signature cannot cover itself, so it is taken out of a copy while the returned fields keep
    // it.
    platform::FormFields signedFields = protocol;
    signedFields.erase("oauth_signature");
    const std::string baseString =
        OAuthSignature::baseString(request.method, request.url, {signedFields.begin(), signedFields.end()});
    // The token secret is empty for the two steps that come before an access token is held. The
    // ampersand inside the consumer secret matters because the signing key joins both secrets with
    // that character.
    EXPECT_THAT(protocol, Contains(Pair("oauth_signature", OAuthSignature::hmacSha1(baseString, "c&s", tokenSecret))));
    return protocol;
}

// Takes the PIN login through its request token, browser page and access token, then a silent
// start and two posts, which gives five requests in a fixed order.
TEST_F(SocialWireTest, SignsEveryStepAndPostOfTheMicroblog) {
    reply("POST oauth/request_token", "oauth_token=req%2F1&oauth_token_secret=unused");
    // The secret decodes to t&s. The line break at the end must not become part of it, or the
    // signatures checked with "t&s" below would not match.
    reply("POST oauth/access_token", "oauth_token=acc%2F2&oauth_token_secret=t%26s\n");
    reply("GET 1.1/account/verify_credentials.json", R"({"id": 1})");
    const auto twitter = platform::create<TwitterOAuth>("Log in", "PIN", "app://done", OAuthConsumer{"ck", "c&s"});
    // The clock counts milliseconds while OAuth timestamps count seconds. The 999 is cut off
    // rather than rounded up, so 1318622958 is expected.
    testHost.clock().setNow({1'318'622'958'999});

    twitter->start(false);
    settle();
    EXPECT_THAT(testHost.browser().opened, ElementsAre(server.root() + "oauth/authorize?oauth_token=req%2F1"));
    typeText("4711");
    tapButton("Done");
    settle();
    // With a token already held, a silent start sends just the credentials check and opens no
    // login page.
    twitter->start(true);
    settle();
    TwitterAPI::statuses_update(*twitter, TwitterParams::statuses_update("Saved 9 + 1,\r\nwow! é"));
    settle();
    TwitterAPI::statuses_updateWithMedia(*twitter, TwitterParams::statuses_update("Look", {.latitude = 0}),
                                         platform::toBytes("JPEG"));
    settle();

    const auto wire = server.requests();
    // An assertion that stops the test, because the lines below index up to wire[4].
    ASSERT_EQ(wire.size(), 5U);
    // The first step carries its protocol fields twice, in the header and in the form body, and
    // both copies have to agree.
    EXPECT_EQ(verifiedProtocol(wire[0], ""), platform::fieldsOf(wire[0].body));
    EXPECT_THAT(platform::fieldsOf(wire[0].body),
                testing::IsSupersetOf({Pair("oauth_timestamp", "1318622958"), Pair("oauth_version", "1.0"),
                                       Pair("oauth_consumer_key", "ck")}));
    EXPECT_THAT(verifiedProtocol(wire[1], ""),
                testing::IsSupersetOf({Pair("oauth_token", "req/1"), Pair("oauth_verifier", "4711")}));
    EXPECT_THAT(wire[2].url, testing::EndsWith("verify_credentials.json?include_entities=false&skip_status=true"));
    EXPECT_THAT(verifiedProtocol(wire[2], "t&s"), Contains(Pair("oauth_token", "acc/2")));
    // The carriage return is dropped, so the line break in the text arrives as a single newline.
    EXPECT_THAT(platform::queryOf(wire[3].url), ElementsAre(Pair("status", "Saved 9 + 1,\nwow! é")));
    // Two posts may share a timestamp, so the nonce has to tell them apart. Both signatures are
    // checked on the way.
    EXPECT_NE(verifiedProtocol(wire[3], "t&s")["oauth_nonce"], verifiedProtocol(wire[4], "t&s")["oauth_nonce"]);
    // The picture post is multipart. Its latitude of 0 came without a longitude, and no lat part
    // is sent.
    EXPECT_THAT(wire[4].body, testing::AllOf(testing::HasSubstr("name=\"status\"\r\n\r\nLook\r\n"),
                                             testing::HasSubstr("name=\"media[]\"; filename=\"image.jpeg\""),
                                             Not(testing::HasSubstr("name=\"lat\""))));

    // Valid JSON that describes no user counts as a failed check, and the stored token is given
    // up.
    reply("GET 1.1/account/verify_credentials.json", "null");
    twitter->start(true);
    settle();
    EXPECT_FALSE(twitter->token());
}

TEST_F(SocialWireTest, FetchesTheRatingStatisticsAndSendsARating) {
    reply("GET stats", R"({"popUpType": "ReviewStat", "message": "Loved", "score": 4.5})");
    setUpRating(server.root());

    SocialManager::CURRENT_MANAGER().rateHandler();
    tapButton("Rate Us");
    settle();

    const auto wire = server.requests();
    ASSERT_EQ(wire.size(), 2U);
    EXPECT_EQ(wire[0].url, server.root() + "stats?key=game&type=ios");
    // The device text decodes to "32 (720 x 1280 [320dpi])". The rating sent is 2.5, as the test
    // moves no control, and not the 4.5 from the statistics.
    EXPECT_EQ(wire[1].url,
              server.root() + "rate?name=game&deviceType=32%20%28720%20x%201280%20%5B320dpi%5D%29&rating=2.5");
}

// The order has to match the names in faultName, which looks them up by position.
enum class SocialPeerFault { Refuses, Hangs, Answers500, AnswersRubbish };

class FaultySocialPeerTest : public SocialWireTest, public testing::WithParamInterface<SocialPeerFault> {
protected:
    // Only a test that waits for it has a short timeout.
    FaultySocialPeerTest()
        : SocialWireTest(GetParam() == SocialPeerFault::Hangs ? desktop::WebLimits{std::chrono::seconds(1)}
                                                              : desktop::WebLimits()) {}

    /// Has `request` go wrong, and returns the root to send it to.
    std::string breakPeer(const std::string& request) {
        // Refuses needs an address of its own, where the request never reaches the server. The
        // other three faults are scripted for one request and keep the normal root.
        switch (GetParam()) {
        case SocialPeerFault::Refuses:
            return platform::LoopbackServer::refusingRoot();
        case SocialPeerFault::Hangs:
            // An empty reply leaves the request unanswered, so the one-second limit from the
            // constructor is what ends it and lets settle return.
            network.replies[request] = std::nullopt;
            break;
        case SocialPeerFault::Answers500:
            // The body alone would pass for a token, so the status has to decide.
            network.replies[request] = platform::WebReply{.status = 500, .body = "access_token=x"};
            break;
        case SocialPeerFault::AnswersRubbish:
            // The explicit length of 10 keeps the zero byte and the two characters after it, where
            // a plain C string would end after 7.
            reply(request, std::string("<html>\xFF\0{[", 10));
            break;
        }
        return server.root();
    }

    /// The request that `ask` makes goes wrong, but the check of the token before it works.
    void askBrokenGraph(const std::string& request, const std::function<void()>& ask) {
        // The root is broken while ask runs, and without a token the request has to wait. The good
        // root is back before logIn, so the login itself succeeds and just the waiting request
        // fails.
        FacebookHosts::current().graph = breakPeer(request);
        login->clearToken();
        ask();
        FacebookHosts::current().graph = server.root();
        logIn();
    }
};

TEST_P(FaultySocialPeerTest, FailsTheLoginAndStoresNothing) {
    FacebookHosts::current().graph = breakPeer("GET oauth/access_token");
    // The fixture's login was made with the working root, so it is replaced by one made after the
    // change.
    makeLogin();

    logIn();

    EXPECT_THAT(alerts(), ElementsAre(testing::StartsWith("OAUTH ISSUE")));
    EXPECT_THAT(testHost.secrets.items.stored, IsEmpty());
    EXPECT_FALSE(hasLogged(FakeSocialNetwork::APP_SECRET));
}

TEST_P(FaultySocialPeerTest, FailsTheCheckOfAStoredToken) {
    FacebookHosts::current().graph = breakPeer("GET debug_token");
    storeToken();

    login->start(true);
    settle();

    // A single close event, with no sign of success, is how a rejected stored token is reported.
    EXPECT_THAT(loginEvents, ElementsAre("close"));
}

TEST_P(FaultySocialPeerTest, ReportsFailedScoresAndLeavesTheRows) {
    const auto list = platform::create<platform::List>();
    int failures = 0;
    const auto service = platform::create<FacebookGameService>(
        *login, FacebookGameServiceOptions{.list = list.get(),
                                           .onAPICompletedFunc = [] { ADD_FAILURE() << "Counted as a success."; },
                                           .onAPIFailureFunc = [&] { ++failures; }});

    askBrokenGraph("GET 1234/scores", [&] { service->requestFriendScores(true); });
    askBrokenGraph("POST me/scores", [&] { service->sumbitScore(true, FacebookGameService::TYPE_REPLACE, 5); });

    EXPECT_EQ(failures, 2);
    EXPECT_THAT(namesIn(*list), ElementsAre("Loading..."));
}

TEST_P(FaultySocialPeerTest, LeavesTheRatingBoxInItsStandardView) {
    // The returned root can be ignored: setUpRating uses one root for both addresses, so under
    // Refuses the rating is refused as well.
    breakPeer("GET rate");
    setUpRating(breakPeer("GET stats"));

    SocialManager::CURRENT_MANAGER().rateHandler();
    tapButton("Submit");
    settle();

    // The box closes after Submit even though the rating could not be delivered, and the player
    // gets no alert.
    EXPECT_FALSE(shows("Submit"));
    EXPECT_THAT(alerts(), IsEmpty());
}

// Uses the parameter's position in the list below, so index 1 gives "Hangs". A fault without a
// name makes at() throw.
std::string faultName(const testing::TestParamInfo<SocialPeerFault>& fault) {
    return std::array{"Refuses", "Hangs", "Answers500", "AnswersRubbish"}.at(fault.index);
}

INSTANTIATE_TEST_SUITE_P(, FaultySocialPeerTest,
                         testing::Values(SocialPeerFault::Refuses, SocialPeerFault::Hangs, SocialPeerFault::Answers500,
                                         SocialPeerFault::AnswersRubbish),
                         faultName);

} // namespace
} // namespace morvik
