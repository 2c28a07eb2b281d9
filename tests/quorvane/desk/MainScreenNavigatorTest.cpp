/*
 * Drives the navigator through real screen changes and checks its default transition, a slide from
 * above, at the start and at the end. Three screens are registered before a test begins;
 * showScreen starts a change, and step lets the slide run out.
 */
#include "platform/kit/screen/Screen.h"
#include "quorvane/desk/theme/MainScreenNavigator.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

// Makes the default transition callable from a test without a navigator around it.
class Navigator : public MainScreenNavigator {
public:
    using MainScreenNavigator::defaultTransition;
};

class MainScreenNavigatorTest : public platform::RuntimeTest {
protected:
    // The item wraps a ready screen, so the navigator shows this very instance and the tests can
    // compare addresses.
    platform::Screen& add(std::string_view id) {
        const auto screen = platform::create<platform::Screen>();
        navigator->addScreen(id,
                             std::make_shared<platform::ScreenNavigatorItem>(platform::ScreenNavigatorItem{screen}));
        return *screen;
    }

    // The order of these members matters: the navigator needs the stage, and add() needs the
    // navigator.
    platform::Stage& stage = startEngine();
    std::shared_ptr<Navigator> navigator = stage.addChild(platform::create<Navigator>());
    platform::Screen& first = add("first");
    platform::Screen& second = add("second");
    platform::Screen& third = add("third");
};

TEST_F(MainScreenNavigatorTest, ShowsTheFirstScreenAtOnceAndSlidesEachLaterOneDownOverTheLast) {
    navigator->showScreen("first");
    EXPECT_FALSE(navigator->isTransitionActive());
    EXPECT_EQ(navigator->activeScreen(), &first);
    EXPECT_EQ(first.y(), 0);

    navigator->showScreen("second");
    EXPECT_TRUE(navigator->isTransitionActive());
    // With a height of 0 the next check would hold even if the screen had not been moved up.
    ASSERT_GT(second.height(), 0);
    EXPECT_EQ(second.y(), -second.height());
    step(1);
    EXPECT_FALSE(navigator->isTransitionActive());
    EXPECT_EQ(navigator->activeScreen(), &second);
    EXPECT_EQ(second.y(), 0);
}

TEST_F(MainScreenNavigatorTest, TakesAGivenTransitionInsteadOfTheSlide) {
    navigator->showScreen("first");
    std::vector<platform::Screen*> passed;
    navigator->showScreen("third", [&passed](platform::Screen* oldScreen, platform::Screen* newScreen,
                                             const std::function<void()>& complete) {
        passed = {oldScreen, newScreen};
        complete();
    });

    EXPECT_THAT(passed, testing::ElementsAre(&first, &third));
    EXPECT_EQ(navigator->activeScreen(), &third);
    EXPECT_EQ(third.y(), 0);
}

// With no new screen there is nothing to slide, yet the callback has to come exactly once, because
// a switch ends through it.
TEST_F(MainScreenNavigatorTest, CompletesTheSwitchWhenTheSlideCannotRun) {
    int completions = 0;
    EXPECT_NO_THROW(Navigator::defaultTransition(&first, nullptr, [&completions] { ++completions; }));
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace quorvane
