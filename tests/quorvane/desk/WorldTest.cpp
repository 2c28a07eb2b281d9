/*
 * Starts the whole game on a scripted device and checks what depends on service settings, screen
 * size and the theme. Settings, stored records and screen metrics are put in place first, then
 * startWorld builds the game and waits for its first screen, after which a test reads the theme,
 * the share links or the requests sent. Tests that go through several devices release the old
 * world and restart the runtime before each new start.
 */
#include "morvik/data/records/ObjectRecord.h"
#include "morvik/data/responses/ResponseData.h"
#include "morvik/data/values/Url.h"
#include "morvik/display/GUIUtil.h"
#include "platform/display/tree/Container.h"
#include "quorvane/Test.h"
#include "quorvane/data/Constants.h"
#include "quorvane/data/ServiceSettings.h"
#include "quorvane/desk/responses/OptionResponseBox.h"
#include "quorvane/desk/screens/AboutScreen.h"
#include "quorvane/desk/theme/MainTheme.h"
#include "quorvane/desk/theme/Templates.h"
#include "support/RuntimeTest.h"
#include "support/WebForms.h"

#include <gmock/gmock.h>

namespace quorvane {

class GameWorld : public platform::RuntimeTest {
protected:
    /// With no root clip, and so without the start-up movies.
    void startWorld(bool debug = true) {
        world = platform::create<quorvane::Test>(nullptr, debug);
        // The first screen appears some frames after construction, so the start is awaited; the
        // extra frame gives that screen a pass of its own. ASSERT leaves just this helper, not the
        // test that called it.
        ASSERT_TRUE(stepUntil([this] { return world->navigator() && world->navigator()->activeScreen(); }));
        frame();
        // Taking the errors here keeps those of the start apart from whatever the test itself
        // causes.
        errorsAtStart = takeUncaughtErrors(); // the missing native extension is always among them
    }

    // An app id is enough for analytics to post. It has to be installed before startWorld, because
    // the first post already goes out during the start.
    static void setUpAnalytics() {
        ServiceSettings settings;
        settings.facebook.appId = "1234";
        settings.install();
    }

    std::shared_ptr<quorvane::Test> world;
    std::vector<std::string> errorsAtStart;
};

// Analytics are configured as in the next test, so the debug flag is the one reason for the
// silence.
TEST_F(GameWorld, PostsNoAnalyticsInDebugMode) {
    setUpAnalytics();
    startWorld();
    step(1);

    EXPECT_THAT(testHost.peer.requests, testing::IsEmpty());
}

TEST_F(GameWorld, PostsTheStartAndEarlyErrorsAtOnceWithoutDebugMode) {
    setUpAnalytics();
    // Posted before the world exists, the error is thrown while the game is starting. It still has
    // to reach the log and the analytics.
    platform::runtime().post([] { throw platform::Error("An early error."); });
    startWorld(false);

    EXPECT_THAT(errorsAtStart, testing::Contains("An early error."));
    EXPECT_TRUE(hasLogged("[WARNING] An early error."));
    // The activation and the error travel in one request, so an early error costs no second post.
    ASSERT_THAT(testHost.peer.requests, testing::SizeIs(1));
    const std::string events = platform::fieldsOf(testHost.peer.requests[0].body)["custom_events"];
    for (const char* part : {"fb_mobile_activate_app", "Uncaught Error", "An early error.", "Device Resolution"}) {
        EXPECT_THAT(events, testing::HasSubstr(part));
    }
}

TEST_F(GameWorld, DoublesTheDensityOnlyOnLargeTablets) {
    // Both tablets measure about 9.7 inches across, 1280 / 132 and 2560 / 264, so it is the finer
    // screen and not the physical size that raises the multiplier from 1.5 to 2.
    for (const auto& [screen, multiplier] : {std::pair{platform::ScreenMetrics{768, 1024, 132}, 1.5},
                                             std::pair{platform::ScreenMetrics{1536, 2048, 264}, 2.0}}) {
        world.reset();
        testHost.screenMetrics = screen;
        restart();
        startWorld();
        EXPECT_EQ(*quorvane::Test::TABLET_DENSITY_MULTIPLIER, multiplier);
    }
}

// Without a stored short link the holders get the plain download address at once, and one request
// goes out. With a stored one they get the short link and no request is needed. The round without
// it comes first, so the record written in the second cannot influence it.
TEST_F(GameWorld, FillsEveryShareLinkHolderBeforeTheFirstScreenWithTheBestLinkKnown) {
    constexpr std::string_view DOWNLOAD = "https://example.org/quorvane";
    constexpr std::string_view SHORT = "https://s.example/q";

    for (const bool isStored : {false, true}) {
        SCOPED_TRACE(isStored);
        world.reset();
        restart();
        ServiceSettings settings;
        settings.pages.download = DOWNLOAD;
        settings.shortener = {.host = "https://short.example/", .apiKey = "key"};
        settings.install();
        if (isStored) {
            // The record maps the full address to its short form, so a changed download address
            // would not find the old short link.
            morvik::ObjectRecord("LOCAL_GOO_GL").setProperty(DOWNLOAD, SHORT);
        }
        // The peer's list is not emptied between the rounds, hence the difference rather than the
        // plain count.
        const std::size_t requestsBefore = testHost.peer.requests.size();
        startWorld();

        const std::string_view expected = isStored ? SHORT : DOWNLOAD;
        EXPECT_EQ(Constants::SHARE_LINK_FB_DOWNLOAD()->get("game").toText(), expected);
        EXPECT_EQ(Constants::SHARE_OPENGRAPH_LINK_FB_DOWNLOAD()->get("game").toText(), expected);
        EXPECT_EQ(Constants::SHARE_LINK_TWITTER_DOWNLOAD()->toString(), expected);
        EXPECT_EQ(testHost.peer.requests.size() - requestsBefore, isStored ? 0 : 1);
    }
}

TEST_F(GameWorld, TintsOnlyTheConfirmingResponse) {
    startWorld();
    const auto skinColor = [](const std::string& style) {
        const auto button = morvik::GUIUtil::createGUIButton(nullptr, "OK", style);
        // The skin is chosen during validation, so it has to run before currentSkin is read.
        button->validate();
        return dynamic_cast<platform::Tintable&>(*button->currentSkin()).color();
    };

    // A tint multiplies the colours of the skin, which makes white the value for no tint.
    EXPECT_EQ(skinColor(morvik::ResponseData::RIGHT_RESPONSE_STYLE), 0x5BE400);
    EXPECT_EQ(skinColor(morvik::ResponseData::MIDDLE_RESPONSE_STYLE), platform::WHITE);
    EXPECT_EQ(skinColor(morvik::ResponseData::LEFT_RESPONSE_STYLE), platform::WHITE);
}

TEST_F(GameWorld, RefusesASecondSettingsBox) {
    startWorld();
    // The address is kept to show that the refused box has not taken the place of the first.
    const OptionResponseBox* first = &OptionResponseBox::CurrentBox();

    EXPECT_THAT([] { platform::create<OptionResponseBox>(); },
                testing::ThrowsMessage<platform::Error>(testing::StrEq("Duplicate Option Box.")));
    EXPECT_EQ(&OptionResponseBox::CurrentBox(), first);
}

TEST_F(GameWorld, SizesBoxesAndTheAboutScreenByTheStageWidth) {
    struct Case {
        int stageWidth;
        double boxWidth;
        double aboutContentTop; // the screen's margin of 10, and then the inset that widens with the stage
    };
    // The margin beside a box shrinks with the stage: 400 leaves 50, while 300 and 280 leave 20.
    // The inset above the content falls likewise from 75 to 25 and 15, each plus the margin of 10.
    for (const Case& expected : {Case{400, 350, 85}, Case{300, 280, 35}, Case{280, 260, 25}}) {
        SCOPED_TRACE(expected.stageWidth);
        world.reset();
        testHost.screenMetrics = {expected.stageWidth, 600, 160};
        restart();
        startWorld();
        const double stageWidth = platform::currentStage().stageWidth();
        // The expected sizes hold for stage units, so the test stops here if pixels and units
        // differ on this device.
        ASSERT_EQ(stageWidth, expected.stageWidth);

        EXPECT_EQ(morvik::DefaultTemplate::PROTOTYPE->get()->designer().getRect().width, expected.boxWidth);
        const Templates templates({stageWidth, platform::currentStage().stageHeight()});
        const auto about =
            platform::currentStage().addChild(platform::create<AboutScreen>("About", "", templates.aboutScreen()));
        frame();
        // The buttons are always 280 wide together, even where that reaches beyond the template's own room.
        const platform::Rectangle content = about->designer().getRect("CONTENT");
        EXPECT_EQ(content.width, 280);
        // Centred, the row starts at 60 on a stage of 400, at 10 on 300 and at 0 on 280, where it
        // fills the full width.
        EXPECT_EQ(content.x, (stageWidth - 280) / 2);
        EXPECT_EQ(content.y, expected.aboutContentTop);
    }
}

TEST_F(GameWorld, CoversTheStageWithTheMenuCourtUnderItsTints) {
    // A tall phone, a tablet and a stage wider than high: the first is short of width, the last of
    // height, so both directions of the scaling are tried.
    for (const platform::ScreenMetrics screen :
         {platform::ScreenMetrics{320, 568, 160}, platform::ScreenMetrics{768, 1024, 132},
          platform::ScreenMetrics{600, 400, 160}}) {
        SCOPED_TRACE(screen.width);
        world.reset();
        testHost.screenMetrics = screen;
        restart();
        startWorld();
        const platform::Stage& stage = platform::currentStage();
        const auto& background = dynamic_cast<platform::Container&>(*MainTheme::CurrentTheme()->currentBackground());
        ASSERT_EQ(background.numChildren(), 4);

        // Under the sky's fade, the court, then the lilac tint and the white frost over the whole stage.
        const auto& court = dynamic_cast<platform::Container&>(*background.childAt(1));
        const platform::Rectangle bounds = court.bounds();
        EXPECT_EQ(court.y(), 0);
        EXPECT_NEAR(bounds.center().x, stage.stageWidth() / 2, 1e-9);
        // At least as large as the stage both ways, with equal scales, means that the court is
        // enlarged without distortion and may reach beyond the edges.
        EXPECT_GE(court.height(), stage.stageHeight());
        EXPECT_GE(court.width(), stage.stageWidth());
        EXPECT_EQ(court.scaleX(), court.scaleY());
        // The far cloud, second from the bottom, hangs at the top of the court, which already covers the stage.
        EXPECT_EQ(court.childAt(1)->y(), 0);
        EXPECT_EQ(background.childAt(2)->alpha(), 0.5);
        EXPECT_EQ(background.childAt(3)->alpha(), 0.8);
    }
}

TEST_F(GameWorld, OffersTheHomePageOnTheWebsAboutScreen) {
    ServiceSettings settings;
    settings.pages.site = "https://example.org/";
    settings.install();
    startWorld();
    const auto about =
        platform::currentStage().addChild(platform::create<AboutScreen>("About", "", nullptr, std::nullopt, true));
    // The frame lays the screen out; before it the button's rectangle cannot be relied on for the
    // tap.
    frame();

    const platform::Point firstPlace = about->designer().getRect("CONTENT_0").center();
    tap(firstPlace);
    EXPECT_THAT(testHost.browser().opened, testing::ElementsAre("https://example.org/"));
    // In this variant the row has no third button.
    EXPECT_EQ(about->designer().get("CONTENT_2"), nullptr);
}

} // namespace quorvane
