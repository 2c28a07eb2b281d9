/*
 * Tests sharing to social networks, from the tap on the button to the request the network
 * receives. A share may first need a login in the browser, which goes on after the box has closed
 * and ends when a link is handed back to the game. The mention tests add a list of friends, whose
 * picks end up as tags behind the message. Replies arrive only when a test lets things settle, so
 * it can act while they are still under way.
 */
#include "morvik/display/responses/social/ShareBox.h"
#include "morvik/services/api/twitter/TwitterOAuth.h"
#include "morvik/services/gamecenter/facebook/FacebookGameService.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "platform/kit/buttons/Button.h"
#include "platform/kit/list/List.h"
#include "platform/kit/popup/PopUpManager.h"
#include "platform/stage/Runtime.h"
#include "support/Pictures.h"
#include "support/SocialTest.h"

#include <fmt/core.h>

#include <algorithm>

namespace morvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class ShareBoxTest : public SocialTest {
protected:
    // Takes the content by value, so that it can attach its own parameters without touching the
    // caller's copy. The mention factory has to be handed over in setUp(), before the box is
    // shown.
    void showBox(ShareContent content, MentionBoxFactory mentions = {}) {
        content.params = platform::create<Params>();
        content.params->addParam("game", "https://game.example/");
        const auto box =
            platform::create<ShareBox>(nullptr, std::nullopt, "", ShareBox::FACEBOOK, login.get(), content);
        box->onShareSucceededFunc = [this] { ++successes; };
        box->setUp(std::move(mentions)).show();
    }

    int successes = 0;
};

TEST_F(ShareBoxTest, LogsInAndPostsTheActionAfterItHasClosed) {
    showBox({.action_type = "app:share"});
    tapButton("Later");
    EXPECT_THAT(testHost.browser().opened, IsEmpty());

    showBox({.action_type = "app:share"});
    tapButton("Share");
    EXPECT_THAT(platform::PopUpManager::popUps(), IsEmpty());
    // Stands for the browser returning to the game after the login. The box is already gone, so
    // the post must go on without it.
    platform::runtime().invoke(FakeSocialNetwork::RETURN_LINK);
    settle();

    ASSERT_THAT(graphRequests(), ElementsAre("POST me/app:share"));
    // Lists the whole query in the order of its keys, so an additional parameter would fail the
    // test. No message was given, so the placeholder text is sent.
    EXPECT_THAT(platform::queryOf(network.accepted[0].url),
                ElementsAre(testing::Key("access_token"), Pair("fb:explicitly_shared", "true"),
                            Pair("game", "https://game.example/"), Pair("message", "Your Message Here")));
    EXPECT_EQ(successes, 1);
}

TEST_F(ShareBoxTest, PostsNothingWhenItsLoginFails) {
    showBox({.action_type = "app:share"});
    tapButton("Share");
    // A link other than the expected one ends the login in an alert.
    platform::runtime().invoke("fb1234://elsewhere");
    tapButton("OK");

    // A later login that works must not bring back the share that was given up.
    logIn();

    EXPECT_THAT(graphRequests(), IsEmpty());
    EXPECT_EQ(successes, 0);
}

TEST_F(ShareBoxTest, WithoutAnActionPostsToTheFeedOrThePhotos) {
    // With a token in store, no login comes between the tap and the post.
    storeToken();
    showBox({.message = "Hello"});
    tapButton("Share");
    // The second share starts before the first has been answered; both must arrive, in the order
    // in which they were tapped.
    showBox({.message = "Look", .photo = std::make_shared<platform::Bitmap>(platform::solidBitmap(4, 4))});
    tapButton("Share");
    settle();

    ASSERT_THAT(graphRequests(), ElementsAre("POST me/feed", "POST me/photos"));
    EXPECT_EQ(platform::queryOf(network.accepted[0].url)["message"], "Hello");
    // A photo travels as a form with several parts, so its text is found in the body and not in
    // the address.
    EXPECT_THAT(network.accepted[1].body,
                testing::AllOf(HasSubstr("name=\"message\"\r\n\r\nLook\r\n"),
                               HasSubstr("name=\"Filedata\"; filename=\"image.jpeg\""), Not(HasSubstr("no_story"))));
}

TEST_F(ShareBoxTest, TweetsWithAMicroblogLogin) {
    testHost.peer.on("api.twitter.com/", platform::ScriptedWeb::ok("{}"));
    const auto twitter = platform::create<TwitterOAuth>("", "", "", OAuthConsumer{"k", "s"});
    // Sets a finished token directly, which makes the login unnecessary.
    twitter->setToken(platform::create<OAuthToken>("key", "secret"));

    platform::create<ShareBox>(nullptr, std::nullopt, "", ShareBox::TWITTER, twitter.get(),
                               ShareContent{.params = platform::create<Params>(), .message = "Hi"})
        ->show();
    tapButton("Share");
    settle();

    EXPECT_EQ(testHost.peer.requests.back().url, "https://api.twitter.com/1.1/statuses/update.json?status=Hi");
}

class MentionTest : public ShareBoxTest {
protected:
    MentionTest() {
        // The raw string needs the delimiter j, because the text contains a bracket followed by a
        // quote, which would end a plain one.
        std::string friends = R"j({"id": "a", "name": "Anna"}, {"id": "j", "name": "JOANNE (Jo)"})j";
        for (int i = 0; i < 10; ++i) {
            // Doubled braces come out as single ones, and {0} puts the same number into id and
            // name, as in "Pal 3" with id "3".
            friends += fmt::format(R"(, {{"id": "{0}", "name": "Pal {0}"}})", i);
        }
        network.replies["GET v2.4/me/taggable_friends"] = platform::ScriptedWeb::ok("{\"data\": [" + friends + "]}");
        storeToken();
        showBox({.action_type = "app:share", .message = "Hi"},
                FacebookGameService::createMentionResponseBoxFunc(nullptr, std::nullopt, login, list));
        // Requests the friends. The reply and the token must be ready by now, but the list arrives
        // only when a test calls settle().
        tapButton("Mention Your Friends");
    }

    /// Also one that is scrolled out of view.
    void pick(const std::string& name) {
        // Lets the list bring its rows up to date before they are searched.
        frame();
        const auto row = std::ranges::find(list->itemRenderers(), name, &platform::Button::label);
        ASSERT_NE(row, list->itemRenderers().end()) << name;
        (*row)->trigger();
    }

    std::shared_ptr<platform::List> list = platform::create<platform::List>();
};

TEST_F(MentionTest, ASearchKeepsThoseItHides) {
    tapButton("Mention Your Friends"); // does nothing while the friends are on their way
    settle();
    pick("Pal 3");

    const platform::Rectangle rows = list->boundsIn(nullptr);
    // The search field lies just below the list; this tap gives it the focus for the typing that
    // follows.
    tap({rows.center().x, rows.bottom() + 30});
    typeText("ann");
    // The search ignores case and looks inside names, so "ann" also finds "JOANNE".
    EXPECT_THAT(namesIn(*list), ElementsAre("Anna", "JOANNE (Jo)"));
    typeText("e (");
    // The search text is now "anne (". The bracket is matched as a plain character.
    EXPECT_THAT(namesIn(*list), ElementsAre("JOANNE (Jo)"));
    tapButton("JOANNE (Jo)");
    tapButton("Done");
    // Pal 3 counts although the search has hidden that row.
    EXPECT_TRUE(shows("Mention 2 Friends"));
    tapButton("Share");
    settle();

    ASSERT_THAT(graphRequests(), ElementsAre("GET v2.4/me/taggable_friends", "POST me/app:share"));
    // The tags follow the order of the list and not that of picking: Pal 3 was picked first but
    // comes last. The single friends request above shows that the second tap sent none.
    EXPECT_EQ(platform::queryOf(network.accepted[1].url)["message"], "Hi @[j] @[3]");
    // The list belongs to the test and must survive the box that showed it.
    EXPECT_FALSE(list->isDisposed());
}

TEST_F(MentionTest, AllowsTenAndGoesBackToTheLastDone) {
    settle();
    pick("Anna");
    tapButton("Done");
    tapButton("Mention 1 Friend");
    // Anna is still picked from before, so these nine make ten, which is just allowed.
    for (int i = 0; i < 9; ++i) {
        pick(fmt::format("Pal {}", i));
    }
    EXPECT_THAT(alerts(), IsEmpty());

    pick("Pal 9");
    EXPECT_THAT(alerts(), ElementsAre(testing::StartsWith("MENTION LIMITS: Mentioning more than 10 friends")));
    tapButton("OK");
    // A second pick takes Anna off the list. That frees a place for Pal 9, whose first pick was
    // refused.
    pick("Anna");
    pick("Pal 9");
    EXPECT_THAT(alerts(), IsEmpty());

    tapButton("Back");
    tapButton("Share");
    settle();
    // "Back" drops everything since the last "Done". Anna counts again although she was taken off,
    // and none of the others do.
    EXPECT_EQ(platform::queryOf(network.accepted.back().url)["message"], "Hi @[a]");
}

TEST_F(MentionTest, FriendsThatArriveAfterTheShareBoxHasClosedOpenNothing) {
    buttonLabelled("Later").trigger();
    settle();

    EXPECT_THAT(platform::PopUpManager::popUps(), IsEmpty());
}

} // namespace
} // namespace morvik
