/*
 * Checks how a kit control is initialized, styled, sized and drawn, and where layouts place
 * children. TracedControl and TracingTheme write to a shared list of steps, which taken() returns
 * and empties, so that a test can compare one stretch of work at a time and also prove that
 * nothing ran.
 */
#include "platform/kit/KitTest.h"
#include "platform/kit/buttons/ToggleButton.h"
#include "platform/kit/core/Tablet.h"
#include "platform/kit/core/Theme.h"
#include "platform/kit/layout/AnchorLayout.h"
#include "platform/kit/layout/LayoutGroup.h"
#include "platform/kit/layout/LinearLayout.h"
#include "platform/kit/layout/TiledLayout.h"

namespace platform {
namespace {

using Steps = std::vector<std::string>;

class TracedControl : public Control {
public:
    TracedControl(std::string name, Steps& steps) : _steps(steps) { setName(std::move(name)); }

protected:
    void initialize() override { _steps.push_back(name() + " hook"); }
    void draw() override {
        Control::draw();
        _steps.push_back(name() + " draw");
    }

private:
    Steps& _steps;
};

class TracingTheme : public Theme {
public:
    explicit TracingTheme(Steps& steps) {
        // Passing the theme along ties the style to it, so that disposing of the theme withdraws
        // the style.
        setDefaultStyle<Button>(this, [&steps](Button&) { steps.emplace_back("default"); });
        setStyle<Button>("a", this, [&steps](Button& button) {
            steps.emplace_back("a");
            // This adds a name while the names are being applied; it joins the end, so its style
            // runs after that of "b".
            button.addStyleName("c");
        });
        setStyle<Button>("b", this, [&steps](Button&) { steps.emplace_back("b"); });
        setStyle<Button>("c", this, [&steps](Button&) { steps.emplace_back("c"); });
    }
};

class ControlTest : public KitTest {
protected:
    Steps taken() { return std::exchange(steps, {}); }

    Steps steps;
};

TEST_F(ControlTest, DrawsOncePerFrameParentsFirstAndOnlyWhatChanged) {
    const auto parent = create<TracedControl>("parent", steps);
    const auto child = parent->addChild(create<TracedControl>("child", steps));
    stage.addChild(parent);
    EXPECT_EQ(taken(), (Steps{"parent hook", "child hook"}));
    frame();
    taken();

    child->setWidth(5);
    child->setWidth(6);
    parent->invalidate();
    frame();
    EXPECT_EQ(taken(), (Steps{"parent draw", "child draw"}));

    child->setWidth(7);
    frame();
    EXPECT_EQ(taken(), Steps{"child draw"});

    child->setWidth(7);
    // The height was not set before, so this changes nothing. As NaN is unequal even to itself, a
    // plain comparison would see a change and draw again.
    child->setHeight(NOT_A_NUMBER);
    frame();
    EXPECT_EQ(taken(), Steps{});

    parent->removeFromParent();
    // A change made off the stage is not lost: the child draws once for it, while the return
    // repeats neither the hooks nor the parent's draw.
    child->setWidth(8);
    frame();
    stage.addChild(parent);
    frame();
    EXPECT_EQ(taken(), Steps{"child draw"});
}

TEST_F(ControlTest, StylesOnceInTheOrderOfTheNamesAndSubclassesInherit) {
    const auto theme = create<TracingTheme>(steps);
    const auto styledWith = [this](const Steps& names) {
        const auto button = create<ToggleButton>();
        for (const std::string& name : names) {
            button->addStyleName(name);
        }
        button->addEventListener(Control::INITIALIZE, [this] { steps.emplace_back("initialize"); });
        // Validating off the stage and then showing gives two occasions to initialize, yet the
        // styles and the event may appear just once.
        button->validate();
        show(button, {0, 0, 10, 10});
        return taken();
    };
    // The default style steps in only when no name has a style of its own, so it is absent from
    // the next case.
    EXPECT_EQ(styledWith({"unknown"}), (Steps{"default", "initialize"}));
    EXPECT_EQ(styledWith({"a", "b"}), (Steps{"a", "b", "c", "initialize"}));
    theme->dispose();
    EXPECT_EQ(styledWith({"a"}), Steps{"initialize"});
}

TEST_F(ControlTest, AnExplicitSizeBeatsAnAllottedOneWhichBeatsTheMinimum) {
    const auto button = create<Button>();
    button->setLabel("abcdefgh");
    button->setMinSize(66, 66);
    button->validate();
    EXPECT_EQ(button->size(), (Size{80, 66}));
    button->setHeight(30);
    button->allot(50, 50);
    button->validate();
    EXPECT_EQ(button->size(), (Size{50, 30}));
    // The allotted width of 50 has room for five characters of 10, which leaves two letters before
    // the dots.
    EXPECT_EQ(button->labelTextRenderer()->shownText(), "ab...");
}

TEST_F(ControlTest, AGroupFollowsItsChildrenWithinTheFrame) {
    const auto group = stage.addChild(create<LayoutGroup>());
    const auto row = create<HorizontalLayout>();
    row->setGap(5);
    row->setPadding(2);
    row->setVerticalAlign(VerticalAlign::Middle);
    group->setLayout(row);
    const auto text = group->addChild(TextRenderer::createDefault());
    const auto quad = group->addChild(create<Quad>(10, 40));
    frame();
    text->setText("abc");
    frame();
    // The text is 20 high beside a quad of 40, so centring adds 10 to the padding of 2. Across, 2
    // + 30 + 5 puts the quad at 37, and its 10 and the padding make 49.
    EXPECT_EQ(text->bounds(), (Rectangle{2, 12, 30, 20}));
    EXPECT_EQ(quad->x(), 37);
    EXPECT_EQ(group->size(), (Size{49, 44}));
}

TEST_F(ControlTest, AnchorsPinAndStretch) {
    const auto group = create<LayoutGroup>();
    const auto anchors = create<AnchorLayout>();
    group->setLayout(anchors);
    const auto field = group->addChild(create<Button>());
    const auto corner = group->addChild(create<Quad>(40, 40));
    field->setHeight(40);
    anchors->setAnchors(*field, {.right = 50, .bottom = 0, .left = 0});
    anchors->setAnchors(*corner, {.right = 0, .verticalCenter = 10});
    show(group, {0, 0, 300, 200});
    EXPECT_EQ(field->bounds(), (Rectangle{0, 160, 250, 40}));
    // The centre offset counts downwards from the middle: (200 - 40) / 2 + 10 = 90.
    EXPECT_EQ(corner->bounds(), (Rectangle{260, 90, 40, 40}));
}

TEST(TiledLayoutTest, FillsPagesByRowsOrByColumns) {
    std::vector<DisplayObjectPtr> tiles(5);
    std::generate(tiles.begin(), tiles.end(), [] { return create<Quad>(50, 50); });
    TiledRowsLayout rows;
    rows.setPaging(Paging::Horizontal);
    // A page of 100 by 100 holds four tiles, so the fifth opens a second page beside the first.
    EXPECT_EQ(rows.layOut(tiles, {100, 100}), (Size{200, 100}));
    EXPECT_EQ(tiles[1]->bounds(), (Rectangle{50, 0, 50, 50}));
    EXPECT_EQ(tiles[4]->bounds(), (Rectangle{100, 0, 50, 50}));

    TiledColumnsLayout columns;
    columns.setPaging(Paging::Vertical);
    EXPECT_EQ(columns.layOut(tiles, {100, 100}), (Size{100, 200}));
    EXPECT_EQ(tiles[1]->bounds(), (Rectangle{0, 50, 50, 50}));
    EXPECT_EQ(tiles[4]->bounds(), (Rectangle{0, 100, 50, 50}));
}

TEST(TabletTest, GoesByThePhysicalSize) {
    // With the pixels divided by the third value, the shorter side is at least 4.8 for the tablets
    // and at most 2.7 for the others. Either side may come first, and a third value of 0 means no
    // tablet.
    EXPECT_TRUE(isTablet({768, 1024, 132}));
    EXPECT_TRUE(isTablet({768, 1024, 160}));
    EXPECT_TRUE(isTablet({2048, 1536, 264}));
    EXPECT_FALSE(isTablet({720, 1280, 320}));
    EXPECT_FALSE(isTablet({1080, 2400, 400}));
    EXPECT_FALSE(isTablet({720, 1280, 0}));
}

} // namespace
} // namespace platform
