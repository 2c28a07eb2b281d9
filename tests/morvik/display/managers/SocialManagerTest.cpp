/*
 * Runs the social manager against a fake browser, network and clock. Shares are registered under a
 * name or started directly, and they end in a browser link, a request through the Facebook login
 * or an alert; the success counter tells these apart. Rating reminders go through the same manager
 * and wait for a statistics reply before a box opens.
 */
#include "morvik/display/managers/SocialManager.h"
#include "morvik/display/responses/social/RatingBox.h"
#include "morvik/services/api/facebook/FacebookDialogShareParams.h"
#include "morvik/services/api/twitter/TwitterIntentsParams.h"
#include "platform/kit/popup/PopUpManager.h"
#include "support/SocialTest.h"

namespace morvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocialManagerTest : public SocialTest {
protected:
    SocialManagerTest() {
        manager.setShareBox({.facebookOAuth = login, .onShareSucceededFunc = [this] { ++successes; }});
    }

    SocialManager& manager = SocialManager::CURRENT_MANAGER();
    int successes = 0;
};

TEST_F(SocialManagerTest, OpensTheBrowserWithTheLinkAsItIsAtTheMomentOfTheShare) {
    const auto properties = platform::create<PropertyBag>();
    const auto link = platform::create<Url>();
    // Both handlers are registered while the properties and the link are still empty. They must
    // keep the shared objects and not a finished address, or the values set below would be lost.
    manager.addShareFacebookHandler("Main", "app:share",
                                    FacebookDialogShareParams::shareOpenGraph("1234", "", "app:share", properties));
    manager.addShareTwitterHandler("Main", TwitterIntentsParams::intentsWithLongUrl(link, "", "a,b", "Maker"));
    properties->set("game", "http://s.example");
    link->setMainURL("http://s.example");

    // The first call fetches the handler by name and the second pair of brackets runs it.
    manager.getShareFacebookHandler("Main")();
    manager.getShareTwitterHandler("Main")();

    // Parameters come in alphabetical order and are percent-encoded, so a quote becomes %22 and a
    // colon %3A. A change of either breaks these exact strings.
    EXPECT_THAT(testHost.browser().opened,
                ElementsAre("https://www.facebook.com/dialog/share_open_graph?action_properties="
                            "%7B%22game%22%3A%22http%3A%2F%2Fs.example%22%7D&action_type=app%3Ashare&app_id=1234"
                            "&display=popup&redirect_uri=https%3A%2F%2Fwww.facebook.com%2F",
                            "https://twitter.com/intent/tweet?hashtags=a%2Cb&text=Your%20Message"
                            "&url=http%3A%2F%2Fs.example&via=Maker"));
    EXPECT_THAT(platform::PopUpManager::popUps(), IsEmpty());
    EXPECT_EQ(successes, 2);
    // A name without a handler gives an empty function, which must be tested before it is called,
    // and leaves a warning in the log.
    EXPECT_FALSE(manager.getShareTwitterHandler("Other"));
    EXPECT_TRUE(hasLogged("[WARNING] Share handler not existed: Other"));
}

TEST_F(SocialManagerTest, AShareThatCannotWorkSaysSoAndIsNoSuccess) {
    manager.shareBoxFactory("Facebook", "", FacebookDialogShareParams::share("", "", "http://s.example"));
    testHost.browser().isInstalled = false;
    manager.shareBoxFactory("Twitter", "", TwitterIntentsParams::intents("http://s.example"));

    EXPECT_THAT(alerts(), ElementsAre("NOT AVAILABLE: Sharing to Facebook is not set up in this copy of the game.",
                                      "NO BROWSER: Sorry, no web browser could be opened."));
    EXPECT_EQ(successes, 0);
    // A network that is not known is an error of the caller, so it throws and shows no alert.
    EXPECT_THROW(manager.shareBoxFactory("Pigeon", "", platform::create<Params>()), platform::Error);
}

TEST_F(SocialManagerTest, SharesThroughTheLoginOnlyOnAPhoneThatHasOne) {
    // The host does not pose as a phone yet, so a login alone is not enough to leave the web
    // share.
    EXPECT_TRUE(manager.useFacebookWebShare());

    testHost.deviceFacts.operatingSystem = "iPhone OS";
    manager.shareBoxFactory("Facebook", "app:share", platform::create<Params>());
    // The token is stored before the button is pressed, so the share can go straight to the
    // request without a login page.
    storeToken();
    tapButton("Share");
    settle();
    EXPECT_THAT(graphRequests(), ElementsAre("POST me/app:share"));
    // The login belongs to Facebook, so Twitter stays with the browser on the same phone.
    EXPECT_TRUE(manager.useTwitterWebShare());

    // The flag outranks the login. With neither flag nor login, the web share is what remains.
    manager.setShareBox({.useWebShare = true, .facebookOAuth = login});
    EXPECT_TRUE(manager.useFacebookWebShare());
    manager.setShareBox({});
    EXPECT_TRUE(manager.useFacebookWebShare());
}

TEST_F(SocialManagerTest, AReminderWaitsForTheStatisticsAndThenOpensOneBox) {
    // The reply decides the box: without statistics it asks for a rating to submit, and with
    // "ReviewStat" it offers "Rate Us".
    const std::pair<platform::WebReply, const char*> buttonByReply[] = {
        {platform::ScriptedWeb::unreachable(), "Submit"},
        {platform::ScriptedWeb::ok(R"({"popUpType": "ReviewStat"})"), "Rate Us"},
    };
    for (const auto& [reply, button] : buttonByReply) {
        manager.setRatingBox({.ratingStatURL = platform::create<Url>("https://maker.example/stats")});
        // Six visits two hours apart give several chances to remind, but nothing may open while
        // the statistics are pending.
        for (int visit = 0; visit < 6; ++visit) {
            testHost.clock().advance(2 * 3600);
            manager.remindRateUs();
        }
        EXPECT_THAT(platform::PopUpManager::popUps(), IsEmpty());

        testHost.peer.answer("stats", reply);
        frame();

        // The single reply opens a single box, however often the reminder was called meanwhile.
        EXPECT_EQ(platform::PopUpManager::popUps().size(), 1U);
        EXPECT_TRUE(shows(button));
        // Closing the box leaves the next round without pop-ups, which its first check relies on.
        tapButton("Later");
    }
}

} // namespace
} // namespace morvik
