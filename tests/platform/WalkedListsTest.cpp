// Each list of the platform that runs outside code as it is walked may be changed by that code halfway through the
// walk: each case has the code grow, replace or empty the list, or let go of what holds it, and then checks that the
// walk went on over what was there. Each case runs alone, so that a fault under the sanitizers names its site.

#include "platform/display/animation/AnimationClock.h"
#include "platform/display/animation/ClockTween.h"
#include "platform/display/input/InputEvents.h"
#include "platform/kit/KitTest.h"
#include "platform/kit/layout/LayoutGroup.h"
#include "platform/kit/list/List.h"
#include "platform/kit/popup/PopUpManager.h"
#include "platform/kit/screen/Header.h"
#include "platform/kit/text/Label.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenLibrary.h"
#include "support/SiteTable.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

/// An animation that counts its advances, and may do more at each.
struct Counted : IAnimatable {
    void advanceTime(double /*seconds*/) override {
        // The count goes up before the callback runs, so a callback sees 1 during the first
        // advance.
        ++advances;
        callIfSet(onAdvance, *this);
    }

    int advances = 0;
    Callback<void(Counted&)> onAdvance;
};

/// Two numbers that tweens can play, the first of which runs `onFirst` whenever it is set.
struct Dial : Object {
    double first() const { return _first; }
    void setFirst(double value) {
        // The value is stored before onFirst runs. If onFirst sets the property again, the newer
        // value therefore stays when the outer call returns.
        _first = value;
        callIfSet(onFirst);
    }
    double second() const { return _second; }
    void setSecond(double value) { _second = value; }

    // Looks in the table of this type first and leaves other names to Object. The table holds only
    // accessors and no instance, so all dials can share it.
    Property property(std::string_view name) override {
        using Entry = PropertyEntry<Dial>;
        static constexpr std::array TABLE{Entry::of<&Dial::first, &Dial::setFirst>("first"),
                                          Entry::of<&Dial::second, &Dial::setSecond>("second")};
        const Property own = Property::find(TABLE, *this, name);
        return own ? own : Object::property(name);
    }

    Callback<void()> onFirst;

private:
    double _first = 0;
    double _second = 0;
};

// Each parameter is a named site whose function receives the fixture. sites() is a member so that
// the lambdas in it may use the protected helpers, and public because the instantiation below
// calls it from outside.
class WalkedListsTest : public KitTest, public testing::WithParamInterface<Site<WalkedListsTest>> {
public:
    static std::vector<Site<WalkedListsTest>> sites();

protected:
    /// A list of `rows` rows on the stage.
    std::shared_ptr<List> shownList(int rows) {
        const auto list = create<List>();
        list->setDataProvider(numbers(rows));
        return show(list, {0, 0, 300, 600});
    }

    /// Gives the list more rows than its renderers have room for, and draws them at once.
    static void growAndDraw(List& list) {
        // Eight more rows bring a list of two to ten. Calling validate() makes their renderers
        // inside the caller's walk instead of at the next frame, which is the point of these
        // cases.
        for (int i = 0; i < 8; ++i) {
            list.dataProvider()->addItem(100 + i);
        }
        list.validate();
    }

    /// Counts a setup's runs on each row, by its label.
    static ListBase::RendererSetup counted(std::vector<std::string>& runs, std::string tag) {
        // The callback keeps a reference to `runs`, so the vector has to outlive the list; the
        // fixture's member does.
        return [&runs, tag = std::move(tag)](ItemRenderer& row) { runs.push_back(tag + row.label()); };
    }

    std::vector<std::string> runs;
};

std::vector<Site<WalkedListsTest>> WalkedListsTest::sites() {
    return {
        {"ARendererSetupThatAddsASetup",
         [](WalkedListsTest& t) {
             const auto list = create<List>();
             list->setDataProvider(numbers(1));
             // The list keeps this setup, so the setup holds a plain pointer to it: a shared one
             // would form a cycle and neither would be freed. `isFirst` lives in the callback and
             // limits the change to its first run.
             list->addItemRendererSetup([&t, list = list.get(), isFirst = true](ItemRenderer&) mutable {
                 t.runs.emplace_back("first");
                 if (std::exchange(isFirst, false)) {
                     list->addItemRendererSetup(counted(t.runs, "added"));
                 }
             });
             list->addItemRendererSetup(counted(t.runs, "second"));
             t.show(list, {0, 0, 300, 600});
             // A setup added to a list runs at once on the rows already there, so "added" comes
             // before "second". The walk under way must not run it on the same row again.
             EXPECT_EQ(t.runs, (std::vector<std::string>{"first", "added", "second"}));
         }},
        {"ARendererSetupThatDrawsMoreRows",
         [](WalkedListsTest& t) {
             const auto list = t.shownList(2);
             list->addItemRendererSetup([&t, list = list.get(), isFirst = true](ItemRenderer&) mutable {
                 t.runs.emplace_back("setup");
                 if (std::exchange(isFirst, false)) {
                     // The setup runs on the first of two rows, then on the eight rows drawn here,
                     // and then on the second old row: 1 + 8 + 1 = 10.
                     growAndDraw(*list);
                 }
             });
             EXPECT_EQ(list->itemRenderers().size(), 10U);
             EXPECT_EQ(t.runs.size(), 10U); // every row once, the new ones as they were made
         }},
        {"ARendererSetupThatEmptiesTheData",
         [](WalkedListsTest& t) {
             const auto list = create<List>();
             list->setDataProvider(numbers(2));
             list->addItemRendererSetup([&t, list = list.get()](ItemRenderer&) {
                 t.runs.emplace_back("setup");
                 // The first run takes away the data of both rows, so the walk has to stop before
                 // the second row and leave no renderer behind.
                 list->dataProvider()->removeAll();
             });
             t.show(list, {0, 0, 300, 600});
             EXPECT_EQ(t.runs.size(), 1U);
             EXPECT_TRUE(list->itemRenderers().empty());
         }},
        {"ARowThatDrawsMoreRowsWhenItIsSelected",
         [](WalkedListsTest& t) {
             const auto list = t.shownList(2);
             list->itemRenderers()[0]->addEventListener(Event::CHANGE, [list = list.get()](Event& event) {
                 // The check keeps growth to the change that turns selection on. It happens while
                 // setSelectedIndex() is still going through the two old renderers.
                 if (dynamic_cast<ItemRenderer&>(*event.target()).isSelected()) {
                     growAndDraw(*list);
                 }
             });
             list->setSelectedIndex(0);
             // This has to be an ASSERT, because the lines below index into the renderers.
             ASSERT_EQ(list->itemRenderers().size(), 10U);
             EXPECT_TRUE(list->itemRenderers()[0]->isSelected());
             EXPECT_FALSE(list->itemRenderers()[1]->isSelected());
         }},
        {"AHeaderItemThatReplacesTheItemsWhenItIsMeasured",
         [](WalkedListsTest& t) {
             const auto header = create<Header>();
             const auto first = create<Label>();
             first->setText("Back");
             const auto replacement = create<Label>();
             replacement->setText("Home");
             // Measuring the text sends RESIZE, and the header drops both of its items while it is
             // still measuring the first. The local `first` keeps that label alive while its own
             // listener runs. The header is captured by plain reference, since it holds the label
             // that holds the listener.
             first->addEventListener(Event::RESIZE, [&header = *header, replacement] {
                 // Once the replacement has a parent the swap is done, and a later RESIZE must not
                 // repeat it.
                 if (!replacement->parent()) {
                     header.setLeftItems({replacement});
                 }
             });
             header->setLeftItems({first, create<Label>()});
             t.show(header, {0, 0, 360, 60});
             EXPECT_EQ(replacement->parent(), header.get());
             EXPECT_EQ(first->parent(), nullptr);
         }},
        {"ARowThatAddsASiblingWhenItIsLaidOut",
         [](WalkedListsTest& t) {
             const auto list = create<List>();
             list->setDataProvider(numbers(2));
             const auto sibling = create<Quad>(10, 10);
             list->addItemRendererSetup([sibling](ItemRenderer& row) {
                 // The listener belongs to the row, so a plain reference to the row lasts long
                 // enough. The first row to be resized adds the sibling to the rows' own container
                 // while that container is being laid out.
                 row.addEventListener(Event::RESIZE, [&row, sibling] {
                     if (!sibling->parent()) {
                         row.parent()->addChild(sibling);
                     }
                 });
             });
             t.show(list, {0, 0, 300, 600});
             ASSERT_NE(sibling->parent(), nullptr);
             // The second row is still in the container, next to the child that was added during
             // the walk.
             EXPECT_EQ(sibling->parent(), list->itemRenderers()[1]->parent());
         }},
        {"AStyleThatLetsGoOfItsProvider",
         [](WalkedListsTest& t) {
             const auto label = create<Label>();
             auto provider = std::make_shared<StyleProvider<Label>>();
             provider->setStyle("first", [&t](Label& styled) {
                 t.runs.emplace_back("first");
                 // This releases the provider while its styles are still being applied. The second
                 // style has to run all the same, so the walk must keep alive what it goes over.
                 styled.setStyleProvider(nullptr);
             });
             provider->setStyle("second", [&t](Label&) { t.runs.emplace_back("second"); });
             label->addStyleName("first");
             label->addStyleName("second");
             // The move leaves the label as the only owner. A reference kept in the test would
             // hold the provider alive, and the case would check nothing.
             label->setStyleProvider(std::move(provider));
             t.show(label, {0, 0, 100, 20});
             EXPECT_EQ(t.runs, (std::vector<std::string>{"first", "second"}));
         }},
        {"ATweenedSetterThatAnimatesAnotherProperty",
         [](WalkedListsTest& t) {
             const auto group = t.show(create<LayoutGroup>(), {0, 0, 10, 10});
             const auto tween = create<ClockTween>(*group, 0.1);
             tween->animate("width", 100);
             tween->animate("height", 100);
             // Setting the width sends RESIZE, and the listener then adds "x" to the tween that is
             // just going through its properties. Both "height", which was still to come, and the
             // added "x" have to reach their ends.
             group->addEventListener(Event::RESIZE, [&tween = *tween] { tween.animate("x", 50); });
             mainClock().add(tween);
             // Twice the tween's 0.1 seconds, so that every property ends on its target.
             t.step(0.2);
             EXPECT_EQ(group->width(), 100);
             EXPECT_EQ(group->height(), 100);
             EXPECT_EQ(group->x(), 50);
         }},
        {"AnAnimationThatAdvancesItsOwnClock",
         [](WalkedListsTest& /*t*/) {
             const auto clock = create<AnimationClock>();
             const auto first = create<Counted>();
             const auto second = create<Counted>();
             const auto last = create<Counted>();
             second->onAdvance = [&clock = *clock, &first = *first](Counted& self) {
                 // The inner advance reaches this callback again with a count of 2, so the check
                 // stops it from nesting without end.
                 if (self.advances == 1) {
                     // By now the outer walk has advanced `first` and stands at `second`, index 1
                     // of three. Sweeping the removed entry moves `last` from index 2 to 1, so a
                     // walk that went on to index 2 would miss it.
                     clock.remove(&first);
                     clock.advanceTime(0.01); // sweeps what the outer advance still walks
                 }
             };
             clock->add(first);
             clock->add(second);
             clock->add(last);
             clock->advanceTime(0.02);
             EXPECT_EQ(last->advances, 2) << "once within the other advance, and once in its own";
             EXPECT_EQ(first->advances, 1);
         }},
        {"AnOverlayThatShowsAPopUpWhenItIsFitted",
         [](WalkedListsTest& t) {
             std::shared_ptr<LayoutGroup> overlay;
             const auto third = create<Quad>(10, 10);
             PopUpManager::addPopUp(create<Quad>(10, 10), true, true,
                                    [&overlay] { return overlay = create<LayoutGroup>(); });
             // A second pop-up gives the walk over the pop-ups something still to visit after the
             // overlay has changed the list.
             PopUpManager::addPopUp(create<Quad>(10, 10));
             // Shrinking the overlay first makes sure that fitting it to the stage really changes
             // its size and sends RESIZE. The listener is added only afterwards, so this call does
             // not set it off.
             overlay->setSize(1, 1);
             overlay->addEventListener(Event::RESIZE, [third] { PopUpManager::addPopUp(third, false); });
             t.stage.dispatchEventWith(Event::RESIZE); // the pop-ups' overlays fill the stage again
             EXPECT_EQ(overlay->width(), t.stage.stageWidth());
             EXPECT_EQ(PopUpManager::popUps().size(), 3U);
         }},
        {"AFrameListenerThatBroadcastsAnotherEvent",
         [](WalkedListsTest& t) {
             std::vector<std::shared_ptr<Quad>> quads;
             for (const std::string name : {"a", "b", "c", "d"}) {
                 quads.push_back(t.stage.addChild(create<Quad>(1, 1)));
                 // Each quad notes its own name, so the list shows both who was reached and in
                 // which order.
                 quads.back()->addEventListener(Event::ENTER_FRAME, [&t, name] { t.runs.push_back(name); });
             }
             // The third takes the first off the stage, and the event that it sends sweeps the audience.
             quads[2]->addEventListener(Event::ENTER_FRAME, [&t, first = quads[0]] {
                 // Once the first quad is off the stage, the check fails and nothing is sent
                 // again.
                 if (first->stage()) {
                     first->removeFromParent();
                     KeyboardEvent key(KeyboardEvent::KEY_DOWN, 0);
                     t.stage.broadcast(key);
                 }
             });
             Event frame(Event::ENTER_FRAME);
             t.stage.broadcast(frame);
             // The first quad had its turn before it was removed. The sweep moves "d" from index 3
             // to 2 while the outer walk stands at 2, and "d" must still be reached exactly once.
             EXPECT_EQ(t.runs, (std::vector<std::string>{"a", "b", "c", "d"}));
         }},
        {"ATweenThatRendersItsOwnRoot",
         [](WalkedListsTest& /*t*/) {
             TweenRoot& root = TweenLibrary::instance().secondsRoot();
             const auto dial = create<Dial>();
             const auto other = create<Dial>();
             int lastRenders = 0;
             Tween::to(*dial, 0.01, {{"first", 1}}); // ends in the first rendering, and is swept by the next
             Tween::to(*dial, 1, {{"second", 1}}, {.onUpdate = [&root, isFirst = true]() mutable {
                 // The inner rendering runs this onUpdate again, so without the flag it would
                 // start another rendering each time.
                 if (std::exchange(isFirst, false)) {
                     root.render(root.time());
                 }
             }});
             Tween::to(*other, 1, {{"second", 1}}, {.onUpdate = [&lastRenders] { ++lastRenders; }});
             // Going 0.02 ahead passes the end of the 0.01 tween at the front. The inner rendering
             // sweeps it and moves the others down, and the outer one must still reach the last
             // tween.
             root.render(root.time() + 0.02);
             EXPECT_EQ(lastRenders, 2) << "once within the other rendering, and once in its own";
         }},
        {"AVisitThatInsertsOrErasesBeforeTheNextEntry",
         [](WalkedListsTest& /*t*/) {
             using Entries = std::vector<std::shared_ptr<std::string>>;
             const auto entry = [](const char* name) { return std::make_shared<std::string>(name); };
             struct Change {
                 const char* what;
                 void (*make)(Entries& entries, const std::shared_ptr<std::string>& added);
             };
             // After a visit to "a" at index 0, "b" is at index 2 for either insertion and at
             // index 0 once "a" is erased. Going on to index 1 would therefore visit an entry
             // twice, visit the new one or skip "b".
             const std::array changes{
                 Change{"inserts at the front",
                        [](Entries& entries, const auto& added) { entries.insert(entries.begin(), added); }},
                 Change{"inserts just after itself",
                        [](Entries& entries, const auto& added) { entries.insert(entries.begin() + 1, added); }},
                 Change{"erases itself",
                        [](Entries& entries, const auto& /*added*/) { entries.erase(entries.begin()); }},
             };
             for (const Change& change : changes) {
                 Entries entries{entry("a"), entry("b"), entry("c")};
                 std::vector<std::string> visited;
                 walk(entries, [&](const std::shared_ptr<std::string>& visiting) {
                     // The name is noted before the change is made, and `visiting` is not read
                     // afterwards, when the vector may have moved its entries.
                     visited.push_back(*visiting);
                     if (*visiting == "a") {
                         change.make(entries, entry("new"));
                     }
                 });
                 // The new entry is never visited, wherever it went in: the walk covers what was
                 // there when it began.
                 EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "c"})) << "a visit of a that " << change.what;
             }
         }},
        {"ATweenedSetterThatSetsThePropertyAgain",
         [](WalkedListsTest& /*t*/) {
             TweenRoot& root = TweenLibrary::instance().secondsRoot();
             const auto dial = create<Dial>();
             // The running tween sets `first` to 1, and this callback at once starts a tween of no
             // length that sets it to 5. That second set finds the flag cleared and goes no
             // further.
             dial->onFirst = [&dial = *dial, isFirst = true]() mutable {
                 if (std::exchange(isFirst, false)) {
                     Tween::to(dial, 0, {{"first", 5}}); // set at once, which takes the track from the running tween
                 }
             };
             Tween::to(*dial, 0.01, {{"first", 1}, {"second", 1}});
             root.render(root.time() + 0.02);
             // Were the track still with the running tween, a write of 1 could follow the 5.
             EXPECT_EQ(dial->first(), 5);
             EXPECT_EQ(dial->second(), 1) << "the track after the one taken is shown too";
         }},
    };
}

TEST_P(WalkedListsTest, TheWalkGoesOnOverWhatWasThere) {
    GetParam().run(*this);
}

// sites() is evaluated when the tests are registered, before any fixture exists, so each case gets
// its fixture as an argument and captures none. The prefix is left empty, and siteName supplies
// the last part of each test's name.
INSTANTIATE_TEST_SUITE_P(, WalkedListsTest, testing::ValuesIn(WalkedListsTest::sites()), siteName<WalkedListsTest>);

} // namespace
} // namespace platform
