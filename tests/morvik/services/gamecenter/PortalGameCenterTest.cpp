/*
 * Checks the Kongregate game center against a scripted portal that logs the calls it receives.
 * Setting up the center starts a load, and the test decides when and how that load ends by calling
 * the stored callback. Only a successful load leads to connect, and after that the portal's
 * sign-in state decides whether scores are accepted and how the login button looks.
 */
#include "morvik/display/managers/NotificationManager.h"
#include "morvik/services/gamecenter/portal/KongregateGameCenterManager.h"
#include "support/ThemeTest.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ScriptedPortal : IPortalApi {
    void load(const std::string& location, platform::Callback<void(bool)> onDone) override {
        calls.push_back("load " + location);
        // Keeps the callback instead of calling it, so a test can act while the load is still
        // pending.
        finishLoad = std::move(onDone);
    }
    void connect() override { calls.emplace_back("connect"); }
    bool isGuest() const override { return !isSignedIn; }
    double getUserId() const override { return 42; }
    std::string getUsername() const override { return "Ann"; }
    std::string getGameAuthToken() const override { return "token"; }
    void showRegistrationBox() override {
        // Logged before the throw, so a failed attempt shows up in calls as well.
        calls.emplace_back("register");
        if (isBoxBroken) {
            throw platform::Error("no box");
        }
    }
    void submit(std::string_view statistic, int value) override {
        calls.push_back(std::string(statistic) + "=" + std::to_string(value));
    }

    bool isSignedIn = false;
    bool isBoxBroken = false;
    platform::Callback<void(bool)> finishLoad;
    std::vector<std::string> calls;
};

class PortalGameCenterTest : public ThemeTest {
protected:
    // The button needs a size and a place on the stage before a tap can hit it.
    PortalGameCenterTest() {
        loginButton->setSize(50, 50);
        staged(loginButton);
    }

    // finishLoad is filled by the portal's load, so the setup has to come first.
    void load() {
        center.setUpGameCenter();
        portal->finishLoad(true);
    }

    // The order of these three members matters: the center is built from the portal, and the
    // button from the center.
    std::shared_ptr<ScriptedPortal> portal = platform::create<ScriptedPortal>();
    KongregateGameCenterManager& center =
        *platform::create<KongregateGameCenterManager>(portal, platform::Value::Map{{"kongregate_api_path", "here"}});
    std::shared_ptr<platform::ToggleButton> loginButton = center.createLoginButton();
};

TEST_F(PortalGameCenterTest, LoadsOnceAndAgainOnlyAfterAFailure) {
    portal->isSignedIn = true;
    center.setUpGameCenter();
    // Ignored because the first load is still pending. After the failure signIn sends nothing, and
    // the next setup loads again; once that has succeeded, a further setup does nothing.
    center.setUpGameCenter();
    portal->finishLoad(false);

    center.signIn();
    EXPECT_TRUE(center.isGuest());
    EXPECT_FALSE(center.isAvaliable() || center.submitScore("top", 1) || center.username() || center.token());
    EXPECT_TRUE(hasLogged("[WARNING] Fail to load Kongregate API."));

    load();
    center.setUpGameCenter();
    EXPECT_THAT(portal->calls, ElementsAre("load here", "load here", "connect"));
}

TEST_F(PortalGameCenterTest, APlayerWhoIsSignedInIsGreetedAndSubmitsScores) {
    // The greeting needs a notification manager. Without one a warning is logged instead, as the
    // guest test shows.
    platform::create<NotificationManager>(300, 50, 0.2, 2, Border::TOP, 10);
    portal->isSignedIn = true;

    load();
    step(0.5);
    // The player is already signed in, so no registration box is requested.
    center.signIn();

    EXPECT_TRUE(shows("Welcome back, Ann!"));
    EXPECT_TRUE(loginButton->isSelected());
    EXPECT_EQ(center.user_id(), 42);
    // Zero is the lowest score allowed; -1 throws and never reaches the portal.
    EXPECT_TRUE(center.submitScore("top", 0));
    EXPECT_THAT([this] { center.submitScore("top", -1); },
                testing::ThrowsMessage<platform::Error>("Score (top) less than 0"));
    EXPECT_THAT(portal->calls, ElementsAre("load here", "connect", "top=0"));
}

TEST_F(PortalGameCenterTest, AGuestSignsInThroughTheRegistrationBox) {
    load();
    EXPECT_FALSE(center.submitScore("top", 1));
    portal->isBoxBroken = true;

    tap(*loginButton);
    EXPECT_THAT(portal->calls, ElementsAre("load here", "connect", "register"));
    EXPECT_THAT(alerts(), ElementsAre("NOT SUPPORTED.: Cannot show sign in box."));
    // Tapping a toggle would normally select it, but the button follows the sign-in state and
    // stays off after the failure.
    EXPECT_FALSE(loginButton->isSelected());

    portal->isSignedIn = true;
    // Stands for the portal announcing a finished sign-in. The state is changed first, because the
    // event itself carries no user.
    portal->dispatchEventWith("login");
    EXPECT_TRUE(loginButton->isSelected());
    EXPECT_TRUE(hasLogged("[WARNING] Notification Manager not declare."));
}

TEST_F(PortalGameCenterTest, OffersTheAchievementsOnceEver) {
    center.showCenterSupportAlert();
    step(1);
    tapButton("Sure");
    EXPECT_THAT(portal->calls, ElementsAre("load here"));

    restart();
    startEngine();
    // The null portal would be of no use to a second offer. None is made, since the answer given
    // before the restart is remembered.
    platform::create<KongregateGameCenterManager>(nullptr)->showCenterSupportAlert();

    EXPECT_THAT(alerts(), IsEmpty());
}

} // namespace
} // namespace morvik
