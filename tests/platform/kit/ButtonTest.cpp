/*
 * Drives buttons, sliders and other small kit controls through simulated touches, and checks the
 * state, skin, layout or value that results. Controls are shown in a given area of the stage,
 * which also runs a frame, and are then touched at stage coordinates. Event counts come from
 * countOf, whose references stay valid because the fixture owns the counters.
 */
#include "platform/display/tree/Image.h"
#include "platform/kit/KitTest.h"
#include "platform/kit/buttons/Radio.h"
#include "platform/kit/buttons/TabBar.h"
#include "platform/kit/buttons/ToggleSwitch.h"
#include "platform/kit/popup/PopUpManager.h"
#include "platform/kit/range/NumericStepper.h"
#include "platform/kit/range/PageIndicator.h"
#include "platform/kit/range/ProgressBar.h"
#include "platform/kit/range/Slider.h"

namespace platform {
namespace {

using ButtonTest = KitTest;

TEST_F(ButtonTest, TriggersOnlyWhenThePressEndsOnIt) {
    const auto button = show(create<Button>(), {100, 100, 20, 20});
    // Grows the touch area from 20 to 44 a side, 12 beyond each edge, so it spans 88 to 132 and a
    // press at (92, 92) counts though it misses the visible button.
    button->setMinTouchSize(44, 44);
    const int& triggers = countOf(*button, Event::TRIGGERED);

    hover({110, 110});
    EXPECT_EQ(button->currentState(), ControlState::Hover);
    hover({10, 10});
    EXPECT_EQ(button->currentState(), ControlState::Up);

    press({92, 92});
    EXPECT_EQ(button->currentState(), ControlState::Down);
    moveTo({200, 200});
    EXPECT_EQ(button->currentState(), ControlState::Up);
    release({200, 200});
    EXPECT_EQ(triggers, 0);

    tap({92, 92});
    EXPECT_EQ(triggers, 1);

    button->setEnabled(false);
    tap(*button);
    button->setEnabled(true);
    press({110, 110});
    // A pop-up that arrives in mid-press cancels the press, so the release over the button adds no
    // trigger.
    PopUpManager::addPopUp(create<Quad>(5, 5));
    release({110, 110});
    EXPECT_EQ(triggers, 1);
}

TEST_F(ButtonTest, MayBeReleasedByItsOwnHandler) {
    // A Ref does not keep the button alive, so the stage is its only owner and the handler
    // destroys the button while its own event is being dispatched.
    const Ref<ToggleButton> button = show(create<ToggleButton>(), {0, 0, 50, 50});
    button->addEventListener(Event::TRIGGERED, [&] { button->removeFromParent(true); });
    tap({10, 10});
    EXPECT_FALSE(button);
}

TEST_F(ButtonTest, ShowsTheSkinOfItsStateOverItsWholeSize) {
    SkinSelector selector;
    selector.defaultValue = Texture::empty(10, 10);
    selector.defaultSelectedValue = Texture::empty(11, 11);
    selector.set(ControlState::Down, false, Texture::empty(12, 12));
    selector.properties.color = 0x5BE400;
    const auto button = create<ToggleButton>();
    button->setSkinSelector(selector);
    show(button, {0, 0, 120, 60});
    const auto skin = [&]() -> Image& { return dynamic_cast<Image&>(*button->currentSkin()); };

    press({5, 5});
    EXPECT_EQ(skin().texture()->width(), 12);
    EXPECT_EQ(skin().bounds(), (Rectangle{0, 0, 120, 60}));
    EXPECT_EQ(skin().color(), 0x5BE400U);
    release({5, 5});
    EXPECT_EQ(skin().texture()->width(), 11);
    // No skin is set for Down while selected, so the choice falls back to the selected default of
    // 11 and not to the unselected Down skin of 12.
    press({5, 5});
    EXPECT_EQ(skin().texture()->width(), 11);
}

TEST_F(ButtonTest, PlacesIconAndLabel) {
    struct Case {
        Side side;
        double gap;
        HorizontalAlign align;
        Point icon;
        Point label;
    };
    // The label is 40 by 20 and the icon 30 by 30. In the first case icon, gap and label take 80,
    // so they start at (200 - 80) / 2 = 60. An infinite gap pushes the two to opposite edges: the
    // label to 5, the icon to 200 - 5 - 30 = 165.
    for (const Case& each : {Case{Side::Left, 10, HorizontalAlign::Center, {60, 35}, {100, 40}},
                             Case{Side::Right, INFINITE, HorizontalAlign::Left, {165, 35}, {5, 40}},
                             Case{Side::Top, 10, HorizontalAlign::Right, {165, 20}, {155, 60}}}) {
        const auto button = create<Button>();
        button->setLabel("abcd");
        button->setDefaultIcon(create<Quad>(30, 30));
        button->setPadding(5);
        button->setIconPosition(each.side);
        button->setGap(each.gap);
        button->setHorizontalAlign(each.align);
        show(button, {0, 0, 200, 100});
        EXPECT_EQ(button->currentIcon()->localToGlobal({}), each.icon);
        EXPECT_EQ(button->labelTextRenderer()->localToGlobal({}), each.label);
    }
}

TEST_F(ButtonTest, LeavesASharedIconWithItsNewOwner) {
    const auto icon = create<Quad>(10, 10);
    const auto first = show(create<Button>(), {0, 0, 50, 50});
    const auto second = show(create<Button>(), {0, 100, 50, 50});
    first->setDefaultIcon(icon);
    frame();
    second->setDefaultIcon(icon);
    frame();
    // Clearing the first button's icon must not detach it, since it has become the second button's
    // child.
    first->setDefaultIcon(nullptr);
    frame();
    EXPECT_EQ(icon->parent(), second.get());
}

TEST_F(ButtonTest, AHandlerDecidesWhetherItsTapToggles) {
    const auto button = show(create<ToggleButton>(), {0, 0, 200, 50});
    button->setLabel("idle");
    button->setSelectedLabel("armed");
    button->setToggle(false);
    // The toggle flag is read after the listeners have run, so the tap that turns toggling on is
    // also the first to toggle.
    button->addEventListener(Event::TRIGGERED, button.get(), [own = button.get()] { own->setToggle(true); });
    tap(*button);
    EXPECT_EQ(button->labelTextRenderer()->text(), "armed");
}

TEST_F(ButtonTest, RadiosTabsAndSwitchesRespond) {
    const auto first = show(create<Radio>(), {0, 0, 50, 50});
    const auto second = show(create<Radio>(), {50, 0, 50, 50});
    tap(*first);
    tap(*second);
    tap(*second);
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(second->isSelected());

    const auto tabs = create<TabBar>();
    tabs->setButtons({{"a"}, {"b"}, {"c"}});
    show(tabs, {0, 100, 300, 50});
    tap({250, 120});
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_FALSE(tabs->buttons()[0]->isSelected());
    EXPECT_TRUE(tabs->buttons()[2]->isSelected());

    const auto toggle = show(create<ToggleSwitch>(), {0, 200, 100, 50});
    tap(*toggle);
    EXPECT_TRUE(toggle->isSelected());
}

TEST_F(ButtonTest, ASliderFollowsTheFingerInSteps) {
    const auto slider = create<Slider>();
    slider->thumb().setDefaultSkin(create<Quad>(20, 20));
    slider->setMaximum(100);
    slider->setStep(5);
    slider->setValue(50);
    show(slider, {0, 100, 220, 20});
    const int& changes = countOf(*slider, Event::CHANGE);

    // The thumb's 20 leave 200 of travel for 100 units, so the value 50 puts its middle at 110.
    // The press is 6 to the right of that, and this offset is kept: with the finger at 158 the
    // thumb starts at 142, giving 71, which the step rounds to 70.
    press({116, 95}); // beside the middle of the thumb, and above the slider
    EXPECT_EQ(changes, 0);
    moveTo({158, 300});
    EXPECT_EQ(slider->value(), 70);
    moveTo({350, 300});
    EXPECT_EQ(slider->value(), 100);
    release({350, 300});
    // A tap on the track centres the thumb on the finger: 30 - 10 = 20, which is the value 10.
    tap({30, 110});
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(slider->thumb().x(), 20);
    EXPECT_EQ(changes, 3);
}

TEST_F(ButtonTest, StepperBarAndIndicatorKeepToTheirRanges) {
    const auto stepper = create<NumericStepper>();
    stepper->setMaximum(1);
    stepper->incrementButton().setMinWidth(50);
    show(stepper, {0, 0, 200, 50});
    tap(stepper->incrementButton());
    tap(stepper->incrementButton());
    EXPECT_EQ(stepper->value(), 1);

    const auto bar = create<ProgressBar>();
    bar->setFillSkin(create<Quad>(1, 1));
    bar->setDirection(Direction::Vertical);
    bar->setValue(0.25);
    show(bar, {0, 100, 20, 100});
    // A vertical bar fills from the bottom, so a quarter of 100 starts at 75.
    EXPECT_EQ(bar->fillSkin()->bounds(), (Rectangle{0, 75, 20, 25}));

    const auto dots = create<PageIndicator>();
    const auto dot = [] { return create<Quad>(20, 20); };
    dots->setSymbolFactories(dot, dot);
    dots->setSelectedIndex(2);
    EXPECT_EQ(dots->selectedIndex(), 2);
    dots->setPageCount(3);
    show(dots, {0, 300, 200, 40});
    // The selection goes from 2 straight to 0, not one page at a time.
    tap({5, 320});
    EXPECT_EQ(dots->selectedIndex(), 0);
}

} // namespace
} // namespace platform
