/*
 * Walks the Facebook login through its ways in: the system browser, an embedded web view and a
 * typed code. In each, start() opens the login, a return link or code is exchanged for a token at
 * the scripted network, and the listener hears "complete" and "close", or "close" alone after a
 * failure. Calling start(true) works silently, without a browser or alert, while start(false) may
 * ask the player. Tokens that were stored earlier are inspected before they are relied on.
 */
#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "platform/kit/popup/PopUpManager.h"
#include "platform/stage/Runtime.h"
#include "support/ScriptedWebPage.h"
#include "support/SocialTest.h"

namespace morvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FacebookLoginTest : public SocialTest {
protected:
    static constexpr const char* FAILURE = "OAUTH ISSUE: Sorry. Cannot authenticate. Try again later.";

    // Acts as the system does when a link opens the game, then waits until any code exchange has
    // finished.
    void returnThrough(const std::string& link) {
        platform::runtime().invoke(link);
        settle();
    }
};

TEST_F(FacebookLoginTest, GoesThroughTheBrowserAndKeepsTheTokenInTheKeyStore) {
    makeLogin({.isBundleURL = true, .scope = {"email", "user_friends"}});

    // A silent start without a token must not open the browser.
    login->start(true);
    EXPECT_THAT(testHost.browser().opened, IsEmpty());
    login->start(false);
    login->start(false);
    EXPECT_EQ(testHost.browser().opened.at(0),
              "https://www.facebook.com/dialog/oauth?client_id=1234&display=touch"
              "&redirect_uri=fb1234%3A%2F%2Fauthorize%2F&response_type=code&scope=email%2Cuser_friends");

    returnThrough(""); // an ordinary launch
    EXPECT_THAT(testHost.peer.requests, IsEmpty());
    returnThrough(FakeSocialNetwork::RETURN_LINK);
    // The same link arriving twice is handled once, so the events below are not doubled.
    returnThrough(FakeSocialNetwork::RETURN_LINK);
    EXPECT_THAT(loginEvents, ElementsAre("complete", "close"));

    // The old login goes before the restart, so the token found by the new one can come from
    // storage alone.
    login.reset();
    restart();
    makeLogin();
    ASSERT_TRUE(login->token());
    EXPECT_EQ(login->token()->key(), FakeSocialNetwork::USER_TOKEN);
    EXPECT_TRUE(testHost.secrets.items.stored.contains("OAuth Facebook Access Token"));
}

TEST_F(FacebookLoginTest, NeverWritesATokenInTheClear) {
    // Without a key store the token still serves the running game, but it must not fall back to
    // the ordinary records.
    testHost.secrets.isPresent = false;

    logIn();

    EXPECT_TRUE(login->token());
    EXPECT_THAT(testHost.records.stored, IsEmpty());
}

TEST_F(FacebookLoginTest, EndsInTheAlertWhenTheReturnIsNotTheRightOne) {
    makeLogin({.isBundleURL = true, .state = "a b"});
    // Each number counts the network requests that a link may cause. A missing state or "a bc" in
    // place of "a b" gives none, so a matching beginning is not enough. The last link merely
    // carries the redirect address inside its query, which does not count as a return to it.
    const std::pair<const char*, std::size_t> exchangesByLink[] = {
        {"fb1234://authorize/?error=access_denied&state=a%20b", 1},
        {"fb1234://authorize/?code=Good-code_1", 0},
        {"fb1234://authorize/?code=Good-code_1&state=a%20bc", 0},
        {"evil://x/?next=fb1234://authorize/&code=Good-code_1&state=a%20b", 0},
    };
    for (const auto& [link, exchanges] : exchangesByLink) {
        SCOPED_TRACE(link);
        testHost.peer.requests.clear();
        loginEvents.clear();

        login->start(false);
        returnThrough(link);
        EXPECT_EQ(testHost.peer.requests.size(), exchanges);
        EXPECT_THAT(alerts(), ElementsAre(FAILURE));
        // The "close" event waits until the player has dismissed the alert.
        EXPECT_THAT(loginEvents, IsEmpty());
        tapButton("OK");
        EXPECT_THAT(loginEvents, ElementsAre("close"));
        EXPECT_FALSE(login->token());
    }

    login->start(false);
    // The plus is read as a space, so "a+b" matches the state "a b", and the "#_=_" that Facebook
    // appends is ignored. It also shows that failed attempts do not block a later one.
    returnThrough("fb1234://authorize/?code=Good-code_1&state=a+b#_=_");
    EXPECT_TRUE(login->token());
}

TEST_F(FacebookLoginTest, DeletesAStoredTokenThatTheNetworkRejects) {
    login->setToken(platform::create<OAuthToken>("expired"));
    login->start(true);
    settle();
    EXPECT_FALSE(login->token());
    EXPECT_THAT(loginEvents, ElementsAre("close"));
    EXPECT_THAT(testHost.browser().opened, IsEmpty());
    EXPECT_THAT(alerts(), IsEmpty());

    // The same rejected token, started openly, produces the alert that the silent start left out.
    login->setToken(platform::create<OAuthToken>("expired"));
    login->start(false);
    settle();
    EXPECT_THAT(alerts(), ElementsAre(FAILURE));
    returnThrough(FakeSocialNetwork::RETURN_LINK); // the new login runs beside the alert
    EXPECT_TRUE(login->token());
}

TEST_F(FacebookLoginTest, JudgesASupersededInspectionByItsOwnVerdict) {
    storeToken();
    // An empty reply holds the inspection back, so the second start happens while the first is
    // still undecided.
    network.replies["GET debug_token"] = std::nullopt;
    login->start(true);
    login->start(true);
    settle();

    // The reply has status 200, so the verdict must be read from is_valid in its body. Despite two
    // starts, one "close" is expected and the token is deleted.
    ASSERT_TRUE(testHost.peer.answer("debug_token", platform::ScriptedWeb::ok(R"({"data": {"is_valid": false}})")));

    EXPECT_THAT(loginEvents, ElementsAre("close"));
    EXPECT_FALSE(login->token());
}

TEST_F(FacebookLoginTest, SaysOnceWhyALoginCannotWork) {
    testHost.browser().isInstalled = false;
    login->setToken(platform::create<OAuthToken>("expired"));
    login->start(false);
    settle();
    EXPECT_THAT(alerts(), ElementsAre("NO BROWSER: Sorry, no web browser could be opened."));
    tapButton("OK");
    EXPECT_THAT(loginEvents, ElementsAre("close"));

    storeToken(); // left over from other settings
    testHost.peer.requests.clear();
    // The stored token must not be inspected by a login that is not set up, so no request is made.
    // Two starts give one alert, as the silent one shows nothing.
    const auto unset = platform::create<FacebookOAuth>("", "", "fb://authorize/", OAuthConsumer());
    unset->start(true);
    unset->start(false);
    EXPECT_THAT(alerts(), ElementsAre("NOT AVAILABLE: Logging in is not set up in this copy of the game."));
    EXPECT_THAT(testHost.peer.requests, IsEmpty());
}

TEST_F(FacebookLoginTest, WatchesAWebViewUntilItReachesTheRedirectAddress) {
    // Installed before the login starts, so that the page it opens is the scripted one.
    platform::ScriptedWebPage::install();
    makeLogin({});
    login->start(false);
    frame();
    auto* page = platform::ScriptedWebPage::latest();
    EXPECT_EQ(platform::pathOf(page->requests.at(0)), "dialog/oauth");

    // The redirect address appears here inside the query of an ordinary page, so the view must
    // stay open and no code may be exchanged.
    page->visit("https://m.facebook.com/login?next=fb1234://authorize/&code=1");
    EXPECT_THAT(testHost.peer.requests, IsEmpty());
    page->visit(FakeSocialNetwork::RETURN_LINK);
    settle();
    EXPECT_THAT(loginEvents, ElementsAre("complete", "close"));
    EXPECT_THAT(platform::PopUpManager::popUps(), IsEmpty());

    login->logout();
    // The token is encoded in the logout address and then forgotten by the login itself.
    EXPECT_EQ(testHost.peer.requests.back().url, "https://m.facebook.com/logout.php?access_token=user%7Ctoken%2B1%25"
                                                 "&next=https%3A%2F%2Fm.facebook.com%2F");
    EXPECT_FALSE(login->token());
}

TEST_F(FacebookLoginTest, AsksForAPinWhereThereIsNoWebView) {
    makeLogin({});
    login->start(false);
    // Cancelling counts as a failed login: the alert comes first, and dismissing it gives the
    // first "close" in the list at the end.
    tapButton("Cancel");
    EXPECT_THAT(alerts(), ElementsAre(FAILURE));
    tapButton("OK");

    login->start(false);
    frame();
    // The typed code goes through the same exchange as a returned link, adding "complete" and
    // "close".
    typeText("Good-code_1");
    tapButton("Done");
    settle();
    EXPECT_THAT(loginEvents, ElementsAre("close", "complete", "close"));
}

} // namespace
} // namespace morvik
