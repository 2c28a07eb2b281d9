/*
 * Takes the friend score view from the invitation to connect, through a login, to a list filled
 * from a scripted web reply. The view gets its login, load and share actions as callbacks, which
 * the fixture routes to the real login, to a new game service and to a counter. The second test
 * moves the clock by hand to tell loads caused by entering the stage from those caused by a login.
 */
#include "morvik/display/components/lists/facebook/FacebookFriendScoreView.h"
#include "morvik/services/gamecenter/facebook/FacebookGameService.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/tree/Stage.h"
#include "platform/kit/list/List.h"
#include "platform/stage/Runtime.h"
#include "support/SocialTest.h"

namespace morvik {
namespace {

using testing::ElementsAre;

class FacebookFriendScoreViewTest : public SocialTest {
protected:
    FacebookFriendScoreViewTest() {
        network.replies["GET 1234/scores"] =
            platform::ScriptedWeb::ok(R"({"data": [{"user": {"name": "Ann"}, "score": 120}]})");
        view->setSize(360, 135);
    }

    void load(bool isSilence) {
        ++loads;
        // The service writes into the view's own list through a plain pointer, so the view has to
        // outlive the request.
        platform::create<FacebookGameService>(*login, FacebookGameServiceOptions{.list = &view->list()})
            ->requestFriendScores(isSilence);
    }

    int loads = 0;
    int shares = 0;
    std::shared_ptr<FacebookFriendScoreView> view = platform::create<FacebookFriendScoreView>(
        *login, [this] { login->start(false); }, [this](bool isSilence) { load(isSilence); }, [this] { ++shares; });
};

TEST_F(FacebookFriendScoreViewTest, InvitesToConnectAndThenShowsScoresThatShare) {
    platform::currentStage().addChild(view);
    frame();
    // Before the login the list holds three faded placeholder rows, and tapping one must not
    // select it.
    EXPECT_THAT(namesIn(view->list()), testing::AllOf(testing::SizeIs(3), testing::Each("Friend's\nRanking")));
    EXPECT_EQ(view->list().alpha(), 0.65);
    tap({10, 10});
    EXPECT_EQ(view->list().selectedIndex(), -1);

    tapButton("Connect with Facebook");
    // This plays the part of the browser handing control back to the app once the login page is
    // done.
    platform::runtime().invoke(FakeSocialNetwork::RETURN_LINK);
    settle();

    EXPECT_FALSE(shows("Connect with Facebook"));
    EXPECT_EQ(view->list().alpha(), 1);
    EXPECT_THAT(namesIn(view->list()), ElementsAre("", "Ann"));
    // The row without a name offers "Share" and Ann's row shows her score. Both buttons lead to
    // the same callback, hence two shares.
    tapButton("Share");
    tapButton("120");
    EXPECT_EQ(shares, 2);
}

TEST_F(FacebookFriendScoreViewTest, LoadsOnEveryEntryButAfterALoginOnlyWhenItIsTime) {
    storeToken();
    testHost.clock().advance(30 * 24 * 3600); // more milliseconds than 32 bits hold
    platform::currentStage().addChild(view);
    EXPECT_THAT(namesIn(view->list()), ElementsAre("Loading..."));

    // A login that ends 119 seconds after the last load is too early for another one. One more
    // second makes 120, and the list is loaded again.
    testHost.clock().advance(119);
    login->onEnd();
    EXPECT_EQ(loads, 1);
    testHost.clock().advance(1);
    login->onEnd();
    EXPECT_EQ(loads, 2);

    view->removeFromParent();
    platform::currentStage().addChild(view);
    EXPECT_EQ(loads, 3);

    view->removeFromParent();
    testHost.clock().advance(500);
    // However much time has passed, a login does not load for a view that is off the stage.
    login->onEnd();
    EXPECT_EQ(loads, 3);
}

} // namespace
} // namespace morvik
