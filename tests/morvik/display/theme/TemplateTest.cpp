/*
 * Lays out templates cloned from the shared prototype and compares the resulting regions, title
 * and response buttons with worked-out rectangles. Settings are collected by chained setters and
 * take effect when the template is validated or staged, so each test sets first and stages
 * afterwards. The later tests cover the template's own clock, the screens that hand their children
 * to a template, and the tween sets that decide how long hiding takes.
 */
#include "morvik/display/GUIUtil.h"
#include "morvik/display/animation/TweenInfoSet.h"
#include "morvik/display/screens/InBetweenScreen.h"
#include "morvik/display/screens/WelcomeScreen.h"
#include "support/ThemeTest.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

using platform::Rectangle;

class TemplateTest : public ThemeTest {
protected:
    static std::shared_ptr<IResponseData> response() { return DefaultTemplate::getResponseData(nullptr, "OK"); }
    Rectangle region(std::string_view name) const { return sheet->designer().getRect(name); }

    // This initialiser runs right after the base constructor and before SetUp, so the prototype
    // must be in place by then. The area spans 10 to 310 across and 65 to 415 down, and the
    // numbers expected below derive from it.
    DefaultTemplatePtr sheet = (*DefaultTemplate::PROTOTYPE)->clone(nullptr, GUIDesigner(10, 65, 300, 350));
};

TEST_F(TemplateTest, StripsLeaveTheContentBetweenThem) {
    sheet->setTitle("SUMMARY").setResponseArea({response(), response()}).setPadding(10);
    staged(sheet);

    EXPECT_EQ(region("BACKGROUND"), (Rectangle{0, 0, 360, 640}));
    // The panel reaches 10 beyond the area on each side: 10 - 10 = 0, 65 - 10 = 55, 300 + 20 = 320
    // and 350 + 20 = 370.
    EXPECT_EQ(region("FOREGROUND"), (Rectangle{0, 55, 320, 370}));
    // The title ends at 40 + 60 = 100 and the buttons start at 370. With a padding of 10 the
    // content runs from 110 to 360, which is 250 high.
    EXPECT_EQ(region("CONTENT"), (Rectangle{20, 110, 280, 250}));
    EXPECT_EQ(sheet->designer().content(), region("CONTENT"));
    EXPECT_EQ(sheet->txtTitle()->bounds(), (Rectangle{40, 40, 240, 60}));
    EXPECT_EQ(sheet->respLeft()->bounds(), (Rectangle{15, 370, 135, 40}));
    EXPECT_EQ(sheet->respRight()->bounds(), (Rectangle{170, 370, 135, 40}));
}

TEST_F(TemplateTest, AnEmptyPlaceKeepsItsRoomAndAHeightOfZeroRemovesTheTitle) {
    sheet->setTitle("X", 0).setResponseArea({nullptr, response()});
    staged(sheet);

    EXPECT_EQ(sheet->txtTitle(), nullptr);
    EXPECT_EQ(region("CONTENT").y, 75);
    EXPECT_EQ(sheet->respLeft(), nullptr);
    // The same x as with two buttons: the null entry still takes up the left half.
    EXPECT_EQ(sheet->respRight()->x(), 170);
}

TEST_F(TemplateTest, ACloneCanDropTheButtonInsetsOfItsPrototype) {
    // An empty Resize replaces the one from the prototype. The left button then starts at 10
    // instead of 15 and is 45 high instead of 40.
    sheet->setResponseArea({response(), response()}, {.resize = Resize()});
    EXPECT_EQ(staged(sheet)->respLeft()->bounds(), (Rectangle{10, 370, 135, 45}));
}

TEST_F(TemplateTest, ALoneResponseIsCentredAndAKeptListTakesANewHeight) {
    sheet->setResponseArea({response()});
    // No list means that the earlier one is kept, so only the height changes. The strip starts at
    // 415 - 30 = 385, and the inset of 5 leaves a button 25 high.
    sheet->setResponseArea(std::nullopt, {.buttonHeight = 30});
    staged(sheet);

    EXPECT_EQ(sheet->respArr()->size(), 1U);
    EXPECT_EQ(sheet->respRight(), nullptr);
    EXPECT_NEAR(sheet->respLeft()->bounds().center().x, 160, 0.5);
    EXPECT_EQ(sheet->respLeft()->y(), 385);
    EXPECT_EQ(sheet->respLeft()->height(), 25);
}

TEST_F(TemplateTest, TopResponsesLieUnderTheTitleHeightOrAtTheTop) {
    sheet->setResponseType(ResponseType::Top);
    // With a title height of 60 the buttons start at 65 + 60 = 125. NaN stands for no height
    // given, so they start at the top, 65.
    for (const auto& [titleHeight, top] : {std::pair{60.0, 125.0}, {platform::NOT_A_NUMBER, 65.0}}) {
        // A fresh clone for each round takes over the response type, but no title from the round
        // before.
        const auto clone = sheet->clone();
        clone->setTitle("", titleHeight).setResponseArea({response()});
        EXPECT_EQ(staged(clone)->respLeft()->y(), top);
    }
}

TEST_F(TemplateTest, WhatCannotBeLaidOutIsAnError) {
    // Each bad setting gets its own clone, so that one error cannot hide another. The sheet itself
    // is spoilt last.
    EXPECT_THROW(sheet->clone()->setResponseArea({response()}, {.responseType = ResponseType::Console}).validate(),
                 platform::Error);
    EXPECT_THROW(sheet->clone()->setResponseArea({GUIUtil::createQuad(0)}).validate(), platform::Error);
    sheet->addHighlighter(std::make_unique<TopDockHighlighter>(10, Highlight::CONTENT));
    EXPECT_THROW(sheet->validate(), platform::Error);
}

TEST_F(TemplateTest, ItsClockRunsOnlyOnTheStage) {
    const platform::AnimationClock& clock = sheet->juggler();
    step(1);
    stage().addChild(sheet);
    step(0.5);
    sheet->removeFromParent();
    step(1);
    EXPECT_NEAR(clock.elapsedTime(), 0.5, 1e-6);
}

TEST_F(TemplateTest, AScreenCentresALoneBackButtonAndPutsChildrenInItsTemplate) {
    const auto screen = platform::create<InBetweenScreen>("about", "ABOUT", GUIUtil::createGUIButton(nullptr, "Back"));
    const auto first = screen->addChild(GUIUtil::createQuad(0));
    const auto second = screen->addChild(GUIUtil::createQuad(0));
    const auto third = screen->addChild(GUIUtil::createQuad(0));
    EXPECT_THAT(screen->getTemplate().children(), testing::ElementsAre(first, second, third));

    staged(screen);
    EXPECT_THAT(shownTexts(), testing::ElementsAre("ABOUT", "Back"));
    // The button is centred on the stage, which is 360 wide.
    EXPECT_NEAR(screen->btnBack()->bounds().center().x, 180, 0.5);
    EXPECT_EQ(screen->getTemplate().foregroundSkin(), nullptr) << "only boxes have a panel";
}

TEST_F(TemplateTest, AScreenTakesAsLongToHideAsItsLongestTweenSet) {
    const auto screen = platform::create<WelcomeScreen>("title");
    const auto logo = screen->addChild(GUIUtil::createQuad(0));
    // The longer set comes first, so an answer taken from the last set (0.4) or from the sum (1.0)
    // would fail.
    for (const double duration : {0.6, 0.4}) {
        const auto set = std::make_shared<TweenInfoSet>(TweenInfo::from({{"x", 100}}), TweenInfo::to({{"x", 0}}),
                                                        TweenInfo::to({{"alpha", 0}}));
        set->setBatchDetails({logo}, BatchType::Normal, 0.2, duration);
        screen->getTemplate().pushTweenInfoSet(set);
    }
    EXPECT_TRUE(screen->startShowAnimation());
    // The starting value is applied as soon as the show animation starts, before any time has
    // passed.
    EXPECT_EQ(logo->x(), 100);
    EXPECT_EQ(screen->startHideAnimation(), 0.6);
}

TEST_F(TemplateTest, ATemplateInNoDisplayListHidesAtOnce) {
    const auto logo = sheet->addChild(GUIUtil::createQuad(0));
    // The three entries are the starting state, the show tween and the hide tween. The first may
    // be left out.
    const auto set =
        std::make_shared<TweenInfoSet>(std::nullopt, TweenInfo::to({{"x", 0}}), TweenInfo::to({{"alpha", 0}}));
    set->setBatchDetails({logo}, BatchType::Normal, 0.2, 0.6);
    sheet->pushTweenInfoSet(set);

    // A duration of 0 tells the caller not to wait. The same set gives 0.6 once the sheet is on
    // the stage.
    EXPECT_EQ(sheet->startHideAnimation(), 0);
    step(1);
    EXPECT_EQ(logo->alpha(), 1) << "nothing was started";
    EXPECT_EQ(staged(sheet)->startHideAnimation(), 0.6);
}

TEST_F(TemplateTest, AScreenNeedsAPrototype) {
    DefaultTemplate::PROTOTYPE = nullptr;
    EXPECT_THAT([] { platform::create<WelcomeScreen>("title"); },
                testing::ThrowsMessage<platform::Error>("Declare template prototype needed."));
}

} // namespace
} // namespace morvik
