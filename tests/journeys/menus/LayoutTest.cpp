#include "platform/display/text/BitmapText.h"
#include "platform/display/tree/Image.h"
#include "quorvane/Test.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

namespace quorvane {

class MenuLayout : public testing::TestWithParam<platform::ScreenMetrics> {
protected:
    void expectOnStage(const platform::DisplayObject& object, std::string_view what) const {
        const platform::Rectangle stage{0, 0, game.stage().stageWidth(), game.stage().stageHeight()};
        EXPECT_EQ(stage.united(object.boundsIn(&game.stage())), stage) << what << " reaches beyond the screen";
    }

    void expectWholeTexts() {
        game.wait(3);
        for (const auto* text : game.findAll<platform::BitmapText>()) {
            EXPECT_THAT(text->text(), testing::Not(testing::EndsWith("...")));
            expectOnStage(*text, text->text());
        }
    }

    GameDriver game{{.screen = GetParam()}};
};

TEST_P(MenuLayout, ShowsTheWholeTitlePicture) {
    const platform::TexturePtr title = quorvane::Test::UI_ATLAS->get()->texture("title");
    const auto images = game.findAll<platform::Image>();
    const auto picture = std::ranges::find(images, title, &platform::Image::texture);

    ASSERT_NE(picture, images.end());
    expectOnStage(**picture, "The title");
}

TEST_P(MenuLayout, CutsNoTextOnTheWayThroughAGame) {
    game.tapIcon("setting");
    expectWholeTexts();
    game.tap("Don't Save");

    game.chooseMode("Casual - Never Sunrise");
    game.tapIcon("heart/ani1");
    expectWholeTexts();
    game.tap("Back");

    game.startGame("Ranking");
    game.tapIcon("pause");
    expectWholeTexts();
    game.tap("Continue");
    game.waitForText("SUMMARY", 180);
    expectWholeTexts();
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout,
                         testing::Values(platform::ScreenMetrics{320, 568, 160},
                                         platform::ScreenMetrics{768, 1024, 132}),
                         [](const auto& screen) { return std::to_string(screen.param.width) + "Wide"; });

} // namespace quorvane
