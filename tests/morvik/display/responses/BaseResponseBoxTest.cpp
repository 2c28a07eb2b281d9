/*
 * Opens and closes a two-button box in different orders and checks its layout, its answers and its
 * removal. Showing puts the box on the stage, the next frame lays it out and animates it, and a
 * button or a call to close leads to the close callback and then to removal, delayed if a closing
 * animation is set. The fixture records the answer of each close, so the list of answers also
 * shows how often the callback ran.
 */
#include "morvik/display/animation/TweenInfoSet.h"
#include "morvik/display/responses/BaseResponseBox.h"
#include "support/ThemeTest.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

class QuestionBox : public BaseResponseBox {
public:
    QuestionBox() { getTemplate().setResponseArea({leftResponse("No"), rightResponse("Yes")}); }

    void templateInitializeHandler() override {
        BaseResponseBox::templateInitializeHandler();
        // The counter tells whether a box that is shown again is laid out anew.
        ++layouts;
    }

    void fadeOutOnClose(double seconds) {
        // The fade gives the closing a length, which opens a period in which the box is hiding but
        // still on the stage.
        const auto fade = std::make_shared<TweenInfoSet>(std::nullopt, TweenInfo(), TweenInfo::to({{"alpha", 0.5}}));
        fade->setBatchDetails({this}, BatchType::Normal, 0, seconds);
        getTemplate().pushTweenInfoSet(fade);
    }

    int layouts = 0;
};

class BaseResponseBoxTest : public ThemeTest {
protected:
    BaseResponseBoxTest() {
        box->onCloseFunc = [this] { answers.push_back(box->isRightButtonTriggered()); };
    }

    void open() {
        box->show();
        frame();
    }

    std::shared_ptr<QuestionBox> box = platform::create<QuestionBox>();
    std::vector<bool> answers;
};

TEST_F(BaseResponseBoxTest, AKeptBoxLaysOutOnceAndRemembersItsLastResponse) {
    // A box is disposed on removal by default, and this one has to survive for two more openings.
    box->disposeOnRemoved = false;
    // Closing a box that is not shown does nothing, so this call adds no answer.
    box->close();
    open();
    // Showing a box that is already up gives null.
    EXPECT_EQ(box->show(), nullptr);
    tapButton("Yes");
    open();
    // No button is pressed this time, so the answer is still the "Yes" of the opening before.
    box->close();
    open();
    tapButton("No");

    EXPECT_THAT(answers, testing::ElementsAre(true, true, false));
    EXPECT_EQ(box->layouts, 1);
    EXPECT_EQ(box->stage(), nullptr);
}

TEST_F(BaseResponseBoxTest, WhatIsSetBetweenShowAndTheFirstDrawIsLaidOutBeforeTheShowAnimation) {
    std::vector<int> layoutsAtShowSteps;
    box->getTemplate().setShowAnimationFunc(
        [this, &layoutsAtShowSteps](platform::DisplayObject&) { layoutsAtShowSteps.push_back(box->layouts); });
    box->show();
    EXPECT_EQ(box->layouts, 0) << "laid out inside show";
    // The title comes after show but before the first frame. Layout inside show would miss it.
    box->getTemplate().setTitle("LATE TITLE", 60);
    frame();

    EXPECT_EQ(box->layouts, 1);
    EXPECT_TRUE(shows("LATE TITLE"));
    // The assertion ends the test here if there is no title, as the next check dereferences it.
    ASSERT_NE(box->getTemplate().txtTitle(), nullptr);
    EXPECT_EQ(box->getTemplate().txtTitle()->bounds(), box->designer().getRect(Highlight::TITLE));
    ASSERT_FALSE(layoutsAtShowSteps.empty());
    // An animation step that ran before the layout would have recorded 0.
    EXPECT_EQ(layoutsAtShowSteps.front(), 1);
}

TEST_F(BaseResponseBoxTest, ThePanelLiesUnderTheContentAndCoversTheBounds) {
    open();
    EXPECT_EQ(box->getTemplate().childAt(0), box->getTemplate().foregroundSkin());
    // 340 by 350 is centred on a stage of 360 by 640, which gives x 10 and y 145.
    EXPECT_EQ(box->getTemplate().childAt(0)->bounds(), (platform::Rectangle{10, 145, 340, 350}));
}

TEST_F(BaseResponseBoxTest, BoxesStackAndOneWithoutAnOwnerFreesItself) {
    open();
    // Nobody else owns this box, so the reference turns empty once it has closed and been freed.
    const platform::Ref<BaseResponseBox> upper = platform::create<QuestionBox>()->show();
    frame();
    ASSERT_TRUE(upper);

    // Both boxes have a "Yes", and this press reaches the upper one alone.
    tapButton("Yes");
    EXPECT_FALSE(upper);
    EXPECT_TRUE(box->hasShown());
    tapButton("Yes");
    EXPECT_TRUE(box->isDisposed());
    EXPECT_EQ(stage().numChildren(), 1) << "the overlays are gone too";
}

TEST_F(BaseResponseBoxTest, AHidingBoxStaysUntouchableUntilItsAnimationEnds) {
    box->fadeOutOnClose(0.5);
    open();
    tapButton("Yes");
    // The fade is running, so this press is ignored and the answer stays "Yes".
    tapButton("No");
    EXPECT_TRUE(box->isRightButtonTriggered());
    EXPECT_NE(box->stage(), nullptr);
    step(0.5);
    EXPECT_EQ(box->stage(), nullptr);
}

TEST_F(BaseResponseBoxTest, ShowingAgainCancelsAPendingRemoval) {
    box->fadeOutOnClose(0.5);
    open();
    box->close();
    // The box is halfway through its fade when it is shown again. The full second that follows
    // would carry out the old removal if it were still pending.
    step(0.25);
    open();
    step(1);
    tapButton("Yes");
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST_F(BaseResponseBoxTest, TheCloseCallbackMayOpenTheBoxAgain) {
    // The callback runs during the close, so what follows it must notice that the box is shown
    // again and neither remove nor dispose it.
    box->onCloseFunc = [this] { box->show(); };
    open();
    tapButton("No");
    EXPECT_NE(box->stage(), nullptr);
    EXPECT_FALSE(box->isDisposed());
}

TEST_F(BaseResponseBoxTest, ClosesEvenWhenTheCloseCallbackFails) {
    box->onCloseFunc = [] { throw platform::Error("failed"); };
    open();
    tapButton("No");
    EXPECT_EQ(box->stage(), nullptr);
    // The error is not lost: the box goes first, and the failure is then reported as uncaught.
    EXPECT_THAT(takeUncaughtErrors(), testing::ElementsAre("failed"));
}

TEST_F(BaseResponseBoxTest, DisposingAShownBoxClosesItOnceAndAtOnce) {
    box->fadeOutOnClose(0.5);
    open();
    // Disposal does not wait for the fade of half a second. The second call must not run the
    // callback again.
    box->dispose();
    box->dispose();
    EXPECT_EQ(answers.size(), 1U);
    EXPECT_EQ(stage().numChildren(), 1);
}

} // namespace
} // namespace morvik
