/*
 * Runs the game on screens of several sizes and checks that its menus fit them. A screen's metrics
 * come in as the test parameter, the fixture puts them into the driver's options, and the tests
 * then tap their way from box to box, calling a layout check at the stops. The checks rest on one
 * idea: a rectangle lies within another exactly when the union of the two equals the outer one.
 * Where bounds alone would not tell what is painted, the object is drawn into a recording renderer
 * and its vertices are measured.
 */
#include "morvik/constants/Highlight.h"
#include "morvik/display/responses/BaseResponseBox.h"
#include "morvik/display/responses/PromoteResponseBox.h"
#include "platform/core/Number.h"
#include "platform/display/render/Painter.h"
#include "platform/display/text/BitmapText.h"
#include "platform/display/tree/Image.h"
#include "quorvane/Test.h"
#include "quorvane/data/EmbeddedAssets.h"
#include "support/GameDriver.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quorvane {

// The parameter is the screen that the game starts on, so a test body never names a size itself.
class MenuLayout : public testing::TestWithParam<platform::ScreenMetrics> {
protected:
    // The options pass through onTheScreen before the driver starts, since the driver is built
    // from them here and the screen must already be in place.
    explicit MenuLayout(DriverOptions options = {}) : game(onTheScreen(std::move(options))) {}

    // Static, because it runs while the base fixture is still being constructed. It overwrites any
    // screen that a derived fixture has put into its options.
    static DriverOptions onTheScreen(DriverOptions options) {
        options.screen = GetParam();
        return options;
    }

    // The union grows as soon as one edge sticks out. On a 320 by 568 stage, an object that starts
    // at x = -2 makes the union 322 wide, which no longer equals the stage.
    void expectOnStage(const platform::DisplayObject& object, std::string_view what) const {
        const platform::Rectangle stage{0, 0, game.stage().stageWidth(), game.stage().stageHeight()};
        EXPECT_EQ(stage.united(object.boundsIn(&game.stage())), stage) << what << " reaches beyond the screen";
    }

    void expectWholeTexts() {
        game.wait(3);
        for (const auto* text : game.findAll<platform::BitmapText>()) {
            // An ending of three dots is taken as the mark of a text that was cut to fit, so a
            // text that rightly ends so would fail here too.
            EXPECT_THAT(text->text(), testing::Not(testing::EndsWith("...")));
            expectOnStage(*text, text->text());
        }
    }

    /// Where the quads of `object` reach when it is painted on its own, in stage points.
    platform::Rectangle drawnArea(platform::DisplayObject& object) {
        // The object is painted through the host's recording renderer, which keeps the vertices
        // that are read below. The object must have a parent, as the parent's transform is what
        // places it on the stage.
        platform::RecordingRenderer& renderer = game.host().renderer();
        renderer.beginPicture(1, 1);
        platform::Painter(renderer).paint(object, object.parent()->transformTo(nullptr));
        std::ignore = renderer.endPicture();
        // The bounds start reversed, so that the first vertex replaces all four. With no vertices
        // they stay infinite, and a comparison with a real area fails.
        double left = platform::INFINITE;
        double top = platform::INFINITE;
        double right = -platform::INFINITE;
        double bottom = -platform::INFINITE;
        for (const platform::Vertex& vertex : renderer.vertices) {
            left = std::min<double>(left, vertex.x);
            top = std::min<double>(top, vertex.y);
            right = std::max<double>(right, vertex.x);
            bottom = std::max<double>(bottom, vertex.y);
        }
        return {left, top, right - left, bottom - top};
    }

    /// The panel of each box shown fills the area that its template gives it, the box grown by the template's paddings,
    /// and nothing of it is drawn beyond.
    void expectPanelsWithinTheirBoxes() {
        game.wait(3);
        const std::vector<morvik::BaseResponseBox*> boxes = game.findAll<morvik::BaseResponseBox>();
        // Without this check a screen with no box would pass, as the loop below would have nothing
        // to compare. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_THAT(boxes, testing::Not(testing::IsEmpty()));
        for (morvik::BaseResponseBox* box : boxes) {
            morvik::DefaultTemplate& sheet = box->getTemplate();
            ASSERT_NE(sheet.foregroundSkin(), nullptr);
            const platform::Rectangle drawn = drawnArea(*sheet.foregroundSkin());
            const platform::Rectangle area = sheet.designer().getRect(morvik::Highlight::FOREGROUND);
            // The painter puts corners on whole points.
            for (const auto edge : {&platform::Rectangle::left, &platform::Rectangle::top, &platform::Rectangle::right,
                                    &platform::Rectangle::bottom}) {
                // Rounding to a whole point moves an edge by at most half a point, for example
                // from 10.3 to 10. Comparing all four edges catches a panel that is too small as
                // well as one that reaches out.
                EXPECT_NEAR((drawn.*edge)(), (area.*edge)(), 0.5) << sheet.title();
            }
        }
    }

    GameDriver game;
};

/// With a publisher's list of two other games, so that the promotion box has a page for each.
class PromotionLayout : public MenuLayout {
protected:
    // withOtherGames is static for the same reason as onTheScreen: it runs before the base exists.
    // The screen is then added to its result by the base.
    PromotionLayout() : MenuLayout(withOtherGames()) {}

    static DriverOptions withOtherGames() {
        DriverOptions options;
        options.services.scripts.promotion = "https://games.example/";
        options.services.promotion.logoHost = "https://pictures.example/";
        // The replies must be scripted before the game starts, hence the hook. Both logos get the
        // same embedded icon, since the layout needs a picture but not different ones.
        options.prepareHost = [](platform::TestHost& host) {
            host.peer.on("games.example", platform::ScriptedWeb::ok(R"([
                {"id": "a", "name": "One", "link": "https://games.example/a", "genre": "Puzzle", "logo": "1",
                 "description": "Fun"},
                {"id": "b", "name": "Two", "link": "https://games.example/b", "genre": "Puzzle", "logo": "2",
                 "description": "Fun"}])"));
            host.peer.on("pictures.example",
                         platform::ScriptedWeb::ok(std::string(platform::asText(embeddedAsset("icon.png")))));
        };
        return options;
    }

    /// The arrow of the promotion box with that icon is drawn within the box's panel.
    void expectArrowWithinThePanel(std::string_view region) {
        game.wait(1);
        const auto boxes = game.findAll<morvik::PromoteResponseBox>();
        // Exactly one box is required, because the panel is taken from the first one found.
        ASSERT_EQ(boxes.size(), 1U);
        platform::Button* arrow = game.iconButton(region);
        ASSERT_NE(arrow, nullptr) << region << " is not shown";
        const platform::Rectangle panel = drawnArea(*boxes[0]->getTemplate().foregroundSkin());
        // Both areas are measured from painted vertices, so they are compared exactly, without the
        // half point of tolerance that the panel check needs.
        EXPECT_EQ(panel.united(drawnArea(*arrow)), panel) << region << " reaches past the panel";
    }
};

TEST_P(MenuLayout, ShowsTheWholeTitlePicture) {
    // The picture is recognised by its texture, compared with the one that the atlas gives for the
    // same name.
    const platform::TexturePtr title = quorvane::Test::UI_ATLAS->get()->texture("title");
    const auto images = game.findAll<platform::Image>();
    const auto picture = std::ranges::find(images, title, &platform::Image::texture);

    ASSERT_NE(picture, images.end());
    expectOnStage(**picture, "The title");
}

TEST_P(MenuLayout, CutsNoTextOnTheWayThroughAGame) {
    game.tapIcon("setting");
    expectWholeTexts();
    // No slider was moved, so the settings close without asking whether to save, and the title is
    // free for the next step.
    game.tap("Don't Save");

    game.chooseMode("Casual - Never Sunrise");
    game.tapIcon("heart/ani1");
    expectWholeTexts();
    game.tap("Back");

    game.startGame("Ranking");
    game.tapIcon("pause");
    expectWholeTexts();
    game.tap("Continue");
    // Nobody plays after the pause ends, so the game is lost by itself, and the wait needs a
    // generous limit.
    game.waitForText("SUMMARY", 180);
    expectWholeTexts();
}

TEST_P(MenuLayout, DrawsEachPanelWithinItsBox) {
    game.tapIcon("setting");
    expectPanelsWithinTheirBoxes();
    game.tap("Don't Save");

    game.chooseMode("Casual - Never Sunrise");
    game.tapIcon("heart/ani1");
    expectPanelsWithinTheirBoxes();
    // The rating box opens over the support box, so the check below meets both. They have to be
    // closed from the top: Later for the rating, then Back for the support box.
    game.tap("Rate Us");
    expectPanelsWithinTheirBoxes();
    game.tap("Later");
    game.tap("Back");

    game.startGame("Ranking");
    game.tapIcon("pause");
    expectPanelsWithinTheirBoxes();
    game.tap("Continue");
    game.waitForText("SUMMARY", 180);
    expectPanelsWithinTheirBoxes();
}

TEST_P(PromotionLayout, KeepsBothArrowsOfTheGamesWithinThePanel) {
    game.chooseMode("Casual - Never Sunrise");
    game.tapIcon("heart/ani1");
    game.tap("More Our Games");
    // The first of the two pages offers the way forward. The way back is looked for after moving
    // to the second page.
    expectArrowWithinThePanel("next");
    game.tapIcon("next");
    expectArrowWithinThePanel("prev");
}

// Test names within a suite must be unique, so two screens of the same width cannot stand in one
// list. A width of 320 gives "320Wide".
const auto SCREEN_NAME = [](const auto& screen) { return std::to_string(screen.param.width) + "Wide"; };
INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout,
                         testing::Values(platform::ScreenMetrics{320, 568, 160},
                                         platform::ScreenMetrics{768, 1024, 132}),
                         SCREEN_NAME);
// The promotion box is also tried at a width between the two that the other menus use. The tests
// of MenuLayout are not repeated here, as a derived fixture does not inherit them.
INSTANTIATE_TEST_SUITE_P(Screens, PromotionLayout,
                         testing::Values(platform::ScreenMetrics{320, 568, 160}, platform::ScreenMetrics{540, 960, 240},
                                         platform::ScreenMetrics{768, 1024, 132}),
                         SCREEN_NAME);

} // namespace quorvane
