/*
 * Runs the ad mediator and its three networks against scripted plug-ins, a scripted web peer and
 * the analytics event stack. A test calls start(), asks for an ad through a mediator reply or
 * showAd, and compares the plug-in calls from takeOrders with the events from tracked. Plug-in
 * statuses travel the other way, through sendStatus into the game, where they change the mute
 * setting. Answers that decide whether a network can start have to be scripted before start(), and
 * restart() has to separate two starts, because a second manager in the same run is an error.
 */
#include "morvik/data/settings/SettingManager.h"
#include "morvik/services/advertisement/AdNetworkManager.h"
#include "morvik/services/tracking/FacebookAnalytics.h"
#include "platform/core/Json.h"
#include "quorvane/ad/AdmobAdvertiser.h"
#include "quorvane/ad/ChartBoostAdvertiser.h"
#include "quorvane/ad/VungleAdvertiser.h"
#include "support/ThemeTest.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using morvik::AdNetworkManager;
using platform::ScriptedExtension;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// The mediator and the three networks on a phone whose plug-ins are scripted.
class AdvertisersTest : public morvik::ThemeTest {
protected:
    // The plug-in references are member initializers, so they are already bound when this body
    // scripts their answers. The manufacturer decides which half of each id pair is used: "Android
    // Linux" leads to "and-unit", "iPhone" to "ios-unit".
    AdvertisersTest() {
        testHost.deviceFacts.manufacturer = "Android Linux";
        platform::create<morvik::FacebookAnalytics>("v2.5", "77");
        bridge.results = {{"isSupported", true}};
        interstitials.results = {{"isSupported", true}, {"isAndroid", true}};
        videos.results = {{"isSupported", true}, {"isAdAvailable", true}};
    }

    // The networks are passed in the order Admob, ChartBoost, Vungle, and the failure reports in
    // the tests come in that order too. With usesInterstitial false, Admob is set up for the
    // banner instead of the full-screen ad.
    AdNetworkManager& start(bool usesInterstitial = true) {
        chartBoost = platform::create<ChartBoostAdvertiser>("and-id", "and-sig", "ios-id", "ios-sig", "Default",
                                                            "https://more.example/");
        const auto admob = platform::create<AdmobAdvertiser>("and-unit", "ios-unit",
                                                             std::vector<std::string>{"game", "tap"}, usesInterstitial);
        return *platform::create<AdNetworkManager>(
            "https://ads.example/exec",
            morvik::AdNetworks{admob, chartBoost, platform::create<VungleAdvertiser>("and-video", "ios-video")});
    }

    /// The calls that are no questions, to all plug-ins, since this was last asked.
    std::vector<std::string> takeOrders() {
        // The orders are grouped by plug-in, bridge first and videos last, so the list says
        // nothing about the order of calls across plug-ins. Exchanging the call list for an empty
        // one is what makes the next call start afresh.
        std::vector<std::string> orders;
        for (ScriptedExtension* plugIn : {&bridge, &interstitials, &videos}) {
            for (const ScriptedExtension::Call& call : std::exchange(plugIn->calls, {})) {
                // Questions such as isSupported are recognised by their "is" prefix; they are
                // dropped so that the tests do not depend on how often the code asks.
                if (!call.function.starts_with("is")) {
                    orders.push_back(call.function + platform::toJson(call.arguments));
                }
            }
        }
        return orders;
    }

    // Needs a started manager. Earlier orders are thrown away first, so the result holds what this
    // reply alone set off. The EXPECT_TRUE also fails when no matching request was waiting, which
    // would otherwise look like a reply that shows nothing.
    std::vector<std::string> ordersAfterReply(platform::WebReply reply) {
        takeOrders();
        AdNetworkManager::CURRENT_MANAGER().requestAdType(AdNetworkManager::STATUS_GAME_PAUSE);
        EXPECT_TRUE(testHost.peer.answer("exec?status=game_pause", std::move(reply)));
        return takeOrders();
    }
    std::vector<std::string> ordersAfterReply(std::string body) {
        return ordersAfterReply(platform::ScriptedWeb::ok(std::move(body)));
    }

    /// The analytics events, oldest first, each with what it tells.
    static std::vector<std::string> tracked() {
        // Inserting at the front turns the newest-first stack round. An event with a network and a
        // version becomes "Ad Requested|Admob|unknown"; a key that is missing adds nothing, and of
        // the device data just the presence is noted.
        std::vector<std::string> lines;
        for (const auto& record : morvik::FacebookAnalytics::CURRENT_MANAGER().stackEvents()) {
            std::string line = record.at("_eventName").toText();
            for (const char* key : {"Ad Network Name", "Ad Network SDK Version", "show", "errorMsg"}) {
                line += record.contains(key) ? "|" + record.at(key).toText() : "";
            }
            lines.insert(lines.begin(), line + (record.contains("Device Type") ? "|device" : ""));
        }
        return lines;
    }

    static bool isMute() { return morvik::SettingManager::CurrentManager().isVolumeMute(); }
    // The frame lets the game handle the status before the setting is read.
    bool isMuteAfter(ScriptedExtension& plugIn, const std::string& status) {
        plugIn.sendStatus(status);
        frame();
        return isMute();
    }

    ScriptedExtension& bridge = testHost.extensions().install("com.mossdrift.googleplay");
    ScriptedExtension& interstitials = testHost.extensions().install("com.mossdrift.ads.interstitial");
    ScriptedExtension& videos = testHost.extensions().install("com.mossdrift.ads.video");
    std::shared_ptr<ChartBoostAdvertiser> chartBoost;
};

// The first orders show that Vungle receives both ids and ChartBoost the pair of its platform.
// Admob's unit id does not appear among the start orders, so the iPhone half asks for an
// interstitial to bring it to light.
TEST_F(AdvertisersTest, StartThePlugInsWithTheIdsOfTheDevice) {
    start();
    EXPECT_THAT(takeOrders(),
                ElementsAre(R"(addKeyword["game"])", R"(addKeyword["tap"])", R"(start["and-id","and-sig"])",
                            "setAutoCacheAds[true]", R"(create["ios-video","and-video"])", "setSoundEnabled[true]"));

    restart();
    testHost.deviceFacts.manufacturer = "iPhone";
    interstitials.results = {{"isSupported", true}, {"isIOS", true}};
    start().showAd("AM_INTERSTITIAL");
    EXPECT_THAT(takeOrders(),
                testing::IsSupersetOf({R"(ShowInterstitial["ios-unit"])", R"(start["ios-id","ios-sig"])"}));
}

// Admob's request is tracked before the mediator's success, since the ad is shown while the reply
// is still being handled.
TEST_F(AdvertisersTest, TheReplyNamesTheAdToShow) {
    start();

    EXPECT_THAT(ordersAfterReply("EMPTY"), IsEmpty());
    EXPECT_THAT(ordersAfterReply("AM_INTERSTITIAL"), ElementsAre(R"(ShowInterstitial["and-unit"])"));
    EXPECT_THAT(tracked(), ElementsAre("Ad Mediator Success|EMPTY", "Ad Requested|Admob|unknown",
                                       "Ad Mediator Success|AM_INTERSTITIAL"));
    EXPECT_THAT(ordersAfterReply("CB_INTERSTITIAL"), ElementsAre(R"(showInterstitial["Default"])"));
    EXPECT_THAT(ordersAfterReply("VG_VIDEO"), ElementsAre("displayAd[true,514]"));

    // The metrics change after start() and the next order already carries 257 instead of 514, so
    // the screen has to be read when the video is shown, not when the network starts.
    testHost.screenMetrics = {.width = 1280, .height = 720};
    EXPECT_THAT(ordersAfterReply("VG_VIDEO"), ElementsAre("displayAd[true,257]"));
}

// The match is exact: "EMPTY" shows nothing, but with a line break behind it the reply names no
// known ad and falls through to the random choice, as do an empty body and an unreachable peer.
// The queued draws 0, 0.5 and 0.999 cover the low end, the middle and the top of the range and
// land on a different network each time.
TEST_F(AdvertisersTest, AnyOtherOutcomeShowsARandomAdThatIsNeverTheEmptyOne) {
    start();
    testHost.random().queued = {0, 0.5, 0.999};

    EXPECT_THAT(ordersAfterReply("EMPTY\n"), ElementsAre(testing::StartsWith("ShowInterstitial")));
    EXPECT_THAT(ordersAfterReply(""), ElementsAre(testing::StartsWith("showInterstitial")));
    EXPECT_THAT(ordersAfterReply(platform::ScriptedWeb::unreachable()), ElementsAre(testing::StartsWith("displayAd")));
    EXPECT_EQ(tracked().back(), "Ad Mediator Request Failure");
}

// Covers two ways to fail: a plug-in that denies support, and plug-ins whose start call itself
// fails. Either way the network drops out with one report, and with none left the mediator sends
// no web request.
TEST_F(AdvertisersTest, NetworksThatCannotStartAreReportedAndNothingIsAskedFor) {
    bridge.results["isSupported"] = false;
    interstitials.failing = {"start"};
    videos.failing = {"create"};

    AdNetworkManager& ads = start();
    ads.requestAdType(AdNetworkManager::STATUS_GAME_WIN);

    EXPECT_FALSE(ads.showAd("VG_VIDEO"));
    EXPECT_THAT(testHost.peer.requests, IsEmpty());
    EXPECT_THAT(tracked(), ElementsAre("Ad Network Not Support|Admob|unknown|device",
                                       "Ad Network Not Support|ChartBoost|5.5.0|device",
                                       "Ad Network Not Support|Vungle|2.4.3|device"));
    // More apps still work without the plug-in, through the web page given at construction.
    chartBoost->showMoreApps();
    EXPECT_THAT(testHost.browser().opened, ElementsAre("https://more.example/"));
}

// The unavailable video is found out while showing it, so the request is tracked first and the
// failure follows at once. The other two failures arrive later as statuses, and the message "No
// fill" is passed on to analytics.
TEST_F(AdvertisersTest, LoadFailuresAreReportedAndLeaveTheSoundOn) {
    videos.results["isAdAvailable"] = false;
    start().showAd("VG_VIDEO");
    bridge.sendStatus("onAdFailedToLoad");
    interstitials.sendStatus("interstitialFailedToLoad", "No fill");
    frame();

    EXPECT_THAT(tracked(),
                ElementsAre("Ad Requested|Vungle|2.4.3", "Ad Load Failure|Vungle|2.4.3|device",
                            "Ad Load Failure|Admob|unknown|device", "Ad Load Failure|ChartBoost|5.5.0|No fill|device"));
    EXPECT_FALSE(isMute());
}

// An ad mutes the game and its end restores the player's choice. The second
// "interstitialDisplayed" must not take the ad's own mute for that choice, and the close after the
// click must not restore twice. In the overlap the banner closes while the video still plays, so
// the sound stays off until "adFinished". The round with true guards against an end that simply
// unmutes.
TEST_F(AdvertisersTest, RepeatedUnpairedAndOverlappingEventsGiveTheMuteSettingBack) {
    start();
    for (const bool playerChoice : {false, true}) {
        morvik::SettingManager::CurrentManager().setVolumeMute(playerChoice);
        EXPECT_EQ(isMuteAfter(videos, "adFinished"), playerChoice);

        EXPECT_TRUE(isMuteAfter(interstitials, "interstitialDisplayed"));
        EXPECT_TRUE(isMuteAfter(interstitials, "interstitialDisplayed"));
        EXPECT_EQ(isMuteAfter(interstitials, "interstitialClicked"), playerChoice);
        EXPECT_EQ(isMuteAfter(interstitials, "interstitialClosed"), playerChoice);

        EXPECT_TRUE(isMuteAfter(bridge, "onAdLoaded"));
        EXPECT_TRUE(isMuteAfter(videos, "adStarted"));
        EXPECT_TRUE(isMuteAfter(bridge, "onAdClosed"));
        EXPECT_EQ(isMuteAfter(videos, "adFinished"), playerChoice);
    }
    EXPECT_THAT(tracked(), Contains("Ad Show Success|Vungle|2.4.3"));
}

// The mute is in force when the run ends. If it were kept as the player's setting, the next run
// would start silent.
TEST_F(AdvertisersTest, QuittingDuringAnAdDoesNotMuteTheNextRun) {
    start();
    ASSERT_TRUE(isMuteAfter(videos, "adStarted"));

    restart();

    EXPECT_FALSE(isMute());
}

TEST_F(AdvertisersTest, AnAdCancelsThePressUnderIt) {
    start();
    const auto button = platform::create<platform::Button>();
    button->setSize(100, 100);
    int triggers = 0;
    staged(button)->addEventListener(platform::Event::TRIGGERED, [&] { ++triggers; });
    // This tap proves that the button works and accounts for the single trigger expected at the
    // end; the press interrupted by the ad must add none.
    tap({50, 50});

    press({50, 50});
    isMuteAfter(videos, "adStarted");
    release({50, 50});

    EXPECT_EQ(triggers, 1);
}

TEST_F(AdvertisersTest, ABannerIsHiddenOnRequestOrWhenAdsWereTurnedOffMeanwhile) {
    AdNetworkManager& ads = start(false);
    EXPECT_THAT(ordersAfterReply("AM_BANNER"),
                ElementsAre(R"(ShowBanner[true,"SMART_BANNER_Landscape",20,"and-unit"])"));
    EXPECT_TRUE(isMuteAfter(bridge, "onAdLoaded"));
    EXPECT_TRUE(ads.isVisible());
    // Closing hides the banner and gives the sound back in one go, without waiting for a status
    // from the plug-in.
    ads.closeAll();
    EXPECT_FALSE(ads.isVisible() || isMute());

    ads.setEnabled(false);
    ads.requestAdType(AdNetworkManager::STATUS_GAME_WIN);

    // A banner that finishes loading after ads were turned off must neither mute nor stay visible.
    // The request made while disabled does not reach the web, so the count stays at the one from
    // the banner reply.
    EXPECT_FALSE(isMuteAfter(bridge, "onAdLoaded"));
    EXPECT_THAT(takeOrders(), ElementsAre("HideBanner[]", "HideBanner[]"));
    EXPECT_EQ(testHost.peer.requests.size(), 1U);
}

// "EMPTY" is registered from the outset, so adding it once more is already a duplicate. The step
// before the last has shown that a current manager exists, which makes start() the one too many.
TEST_F(AdvertisersTest, DuplicatesAreErrors) {
    const auto twice = platform::create<morvik::BaseAdNetwork>("Twice");
    EXPECT_THAT([&] { platform::create<AdNetworkManager>("", morvik::AdNetworks(2, twice)); },
                ThrowsMessage<platform::Error>("Duplicate ad network."));
    EXPECT_THAT([] { AdNetworkManager::CURRENT_MANAGER().addAdType("EMPTY", {}); },
                ThrowsMessage<platform::Error>("Duplicate ad type."));
    EXPECT_THAT([this] { start(); }, ThrowsMessage<platform::Error>("Duplicate ad manager."));
}

} // namespace
} // namespace quorvane
