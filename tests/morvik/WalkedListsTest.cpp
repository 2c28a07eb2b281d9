// Each list of the framework that runs outside code as it is walked may be changed by that code halfway through the
// walk: each case has the code grow the list past its room, and then checks that the walk went on over what was
// there. Each case runs alone, so that a fault under the sanitizers names its site.

#include "morvik/display/animation/TweenInfoSet.h"
#include "morvik/display/screens/BaseScreen.h"
#include "morvik/display/screens/WelcomeScreen.h"
#include "morvik/display/theme/templates/DefaultTemplate.h"
#include "morvik/game/controllers/BaseController.h"
#include "morvik/game/recorders/KeyRecorder.h"
#include "morvik/game/timers/Timer.h"
#include "platform/kit/buttons/Button.h"
#include "platform/kit/buttons/ToggleButton.h"
#include "platform/kit/layout/LayoutGroup.h"
#include "platform/kit/list/List.h"
#include "platform/kit/list/ListCollection.h"
#include "support/SiteTable.h"
#include "support/ThemeTest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace morvik {
namespace {

using platform::Site;
using platform::siteName;

/// A controller that notes its connections, and runs `onConnect` at each.
class CountingPlug : public BaseController {
public:
    // The journal is kept by reference, so it must outlive the plug; the recorder goes to the base
    // class, which is how the plug comes to be among those that connect() walks.
    CountingPlug(IKeyRecorder& recorder, std::vector<std::string>& journal, std::string name)
        : BaseController(recorder, false), _journal(journal), _name(std::move(name)) {}

    platform::Callback<void()> onConnect;

protected:
    // The callback runs before the name is noted, so plugs that it creates are already registered
    // while this one is still in the middle of connecting.
    void startListening() override {
        platform::callIfSet(onConnect);
        _journal.push_back(_name);
    }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

class WalkedListsTest : public ThemeTest, public testing::WithParamInterface<Site<WalkedListsTest>> {
public:
    static std::vector<Site<WalkedListsTest>> sites();

protected:
    // Fills the provider with the numbers from 0 up to items - 1, so listOf(1) holds the single
    // item 0. One item is enough for an update of the list to raise UPDATE_ITEM.
    static std::shared_ptr<platform::List> listOf(int items) {
        auto list = platform::create<platform::List>();
        const auto data = platform::create<platform::ListCollection>();
        for (int i = 0; i < items; ++i) {
            data->addItem(i);
        }
        list->setDataProvider(data);
        return list;
    }

    // Holds what the outside code noted, in the order it ran. Handlers also read its size to tell
    // their first run from later ones.
    std::vector<std::string> journal;
};

std::vector<Site<WalkedListsTest>> WalkedListsTest::sites() {
    return {
        {"AListUpdateThatRegistersMoreLists",
         [](WalkedListsTest& t) {
             const auto screen = platform::create<BaseScreen>("home");
             const auto first = listOf(1);
             const auto second = listOf(1);
             const auto third = listOf(1);
             const auto fourth = listOf(1);
             first->dataProvider()->addEventListener(platform::ListCollection::UPDATE_ITEM, [&] {
                 t.journal.emplace_back("first");
                 // The size is 1 just after the first entry, so the two extra lists are registered
                 // once, while the walk still has the second list ahead of it.
                 if (t.journal.size() == 1) {
                     screen->addRefreshList(*third, *fourth);
                 }
             });
             // The third and fourth lists get no such listener, so the journal shows whether the
             // walk still reached the second list after the registry grew.
             second->dataProvider()->addEventListener(platform::ListCollection::UPDATE_ITEM,
                                                      [&] { t.journal.emplace_back("second"); });
             screen->addRefreshList(*first, *second);
             screen->updateLists();
             EXPECT_EQ(t.journal, (std::vector<std::string>{"first", "second"}));
         }},
        {"ATweenSetWhoseTargetPushesMoreSets",
         [](WalkedListsTest& t) {
             const auto screen = platform::create<WelcomeScreen>("title");
             BaseTemplate& sheet = screen->getTemplate();
             const auto target = screen->addChild(platform::create<platform::LayoutGroup>());
             // Each call gives the set its own start width, so that applying it resizes the target
             // and the journal tells the sets apart: setOf(10) leaves "10".
             const auto setOf = [&target](double from) {
                 auto set = std::make_shared<TweenInfoSet>(TweenInfo::from({{"width", from}}),
                                                           TweenInfo::to({{"width", 100}}));
                 set->setBatchDetails({target}, BatchType::Normal, 0.2, 0.2);
                 return set;
             };
             sheet.pushTweenInfoSet(setOf(10));
             sheet.pushTweenInfoSet(setOf(20));
             // Applying a start width raises RESIZE from inside the walk over the sheet's sets,
             // which is the moment when this handler pushes more of them.
             target->addEventListener(platform::Event::RESIZE, [&] {
                 t.journal.push_back(std::to_string(static_cast<int>(target->width())));
                 if (t.journal.size() == 1) {
                     sheet.pushTweenInfoSet(setOf(30));
                     sheet.pushTweenInfoSet(setOf(40));
                 }
             });
             screen->startShowAnimation();
             // Sets 30 and 40 were pushed while set 10 was being applied, yet they are not started
             // in this pass; set 20, there from the beginning, still is.
             EXPECT_EQ(t.journal, (std::vector<std::string>{"10", "20"}));
         }},
        {"AControllerThatAddsControllersWhenItConnects",
         [](WalkedListsTest& t) {
             const auto timer = platform::create<Timer>();
             KeyRecorder keys(*timer);
             // Declared after the recorder and the timer, so the plugs are destroyed before both.
             // Holding them by pointer also matters: when the vector grows inside a callback the
             // pointers move, but the plug whose callback is running stays where it is.
             std::vector<std::unique_ptr<CountingPlug>> plugs;
             plugs.push_back(std::make_unique<CountingPlug>(keys, t.journal, "first"));
             plugs.push_back(std::make_unique<CountingPlug>(keys, t.journal, "second"));
             plugs[0]->onConnect = [&] {
                 // Creating a plug registers it with the recorder, so this grows the recorder's
                 // list during connect(). The size check limits that to one time, as there are
                 // four plugs afterwards.
                 if (plugs.size() == 2) {
                     plugs.push_back(std::make_unique<CountingPlug>(keys, t.journal, "third"));
                     plugs.push_back(std::make_unique<CountingPlug>(keys, t.journal, "fourth"));
                 }
             };
             keys.connect();
             EXPECT_EQ(t.journal, (std::vector<std::string>{"first", "second"}));
             keys.connect(); // connects those that were added, once
             EXPECT_EQ(t.journal, (std::vector<std::string>{"first", "second", "third", "fourth"}));
         }},
        {"AStyledSelectionWhoseHandlerAddsStyleNames",
         [](WalkedListsTest& t) {
             // Setting isSelected raises CHANGE, so the handler runs while the style names are
             // still being walked, with "padded" yet to come.
             t.theme().addDisplayObjectStyle("picked", "isSelected", true);
             t.theme().addDisplayObjectStyle("padded", "paddingLeft", 7);
             const auto toggle = platform::create<platform::ToggleButton>();
             toggle->addStyleName("picked");
             toggle->addStyleName("padded");
             // Captures a plain reference instead of the shared pointer, so that the toggle does
             // not own itself through its own listener.
             toggle->addEventListener(platform::Event::CHANGE, [&toggle = *toggle] {
                 // The names "one" to "four" have no style in this case and serve to grow the
                 // list; "late" has one and shows whether added names are reached.
                 for (const std::string name : {"one", "two", "three", "four", "late"}) {
                     toggle.addStyleName(name);
                 }
             });
             // Registered before the toggle is staged, so the style exists by the time the handler
             // adds its name.
             t.theme().addDisplayObjectStyle("late", "paddingRight", 9);
             t.staged(toggle);
             EXPECT_TRUE(toggle->isSelected());
             // The left padding comes from the second name, so 7 proves that the walk survived the
             // growth caused by the first.
             EXPECT_EQ(toggle->padding().left, 7);
             EXPECT_EQ(toggle->padding().right, 9) << "a name added meanwhile is styled too";
         }},
        {"AStyledSelectionWhoseHandlerAddsToItsStyle",
         [](WalkedListsTest& t) {
             t.theme().addDisplayObjectStyle("picked", "isSelected", true);
             // Both properties belong to one style, and isSelected is added first, so paddingLeft
             // is still waiting when the handler runs.
             t.theme().addDisplayObjectStyle("picked", "paddingLeft", 7);
             const auto toggle = platform::create<platform::ToggleButton>();
             toggle->addStyleName("picked");
             // Here the list that grows is the style's own properties, not the names on the
             // toggle.
             toggle->addEventListener(platform::Event::CHANGE, [&t] {
                 t.theme().addDisplayObjectStyle("picked", "paddingTop", 3);
                 t.theme().addDisplayObjectStyle("picked", "paddingRight", 9);
             });
             t.staged(toggle);
             EXPECT_TRUE(toggle->isSelected());
             EXPECT_EQ(toggle->padding().left, 7);
             EXPECT_EQ(toggle->padding().right, 9) << "a property added meanwhile is written too";
         }},
        {"AResponseThatReplacesTheResponsesAsItArrives",
         [](WalkedListsTest& t) {
             const auto sheet = (*DefaultTemplate::PROTOTYPE)->clone(nullptr, GUIDesigner(10, 65, 300, 350));
             const auto first = platform::create<platform::Button>();
             const auto last = platform::create<platform::Button>();
             // The mutable isFirst makes the handler act once: std::exchange returns true on the
             // first call and leaves false behind. The sheet is captured by reference, so its
             // response does not keep it alive.
             last->addEventListener(platform::Event::ADDED, [&sheet = *sheet, isFirst = true]() mutable {
                 if (std::exchange(isFirst, false)) {
                     // Replaces the whole list while the sheet is placing it, with first still to
                     // be placed.
                     sheet.setResponseArea({platform::create<platform::Button>()});
                 }
             });
             sheet->setResponseArea({first, last}); // placed from the last to the first
             t.staged(sheet);
             EXPECT_NE(first->parent(), nullptr) << "the responses there at the start are all placed";
         }},
        {"ATweenTargetThatGivesItsSetOtherTargets",
         [](WalkedListsTest& /*t*/) {
             const auto first = platform::create<platform::LayoutGroup>();
             const auto second = platform::create<platform::LayoutGroup>();
             const auto replacement = platform::create<platform::LayoutGroup>();
             const auto set =
                 std::make_shared<TweenInfoSet>(TweenInfo::from({{"width", 10}}), TweenInfo::to({{"width", 100}}));
             set->setBatchDetails({first, second}, BatchType::Normal, 0.2, 0.2);
             // The set is captured by reference because it holds this target, and a shared pointer
             // would close a cycle. The replacement is captured by value.
             first->addEventListener(platform::Event::RESIZE, [&set = *set, replacement] {
                 set.setBatchDetails({replacement}, BatchType::Normal, 0.2, 0.2);
             });
             // Giving first its start width of 10 raises RESIZE, and the handler then swaps out
             // the targets that are being walked.
             set->applyStartBatch();
             EXPECT_EQ(first->width(), 10);
             // Had the running batch taken up the new target, its width would be 10.
             EXPECT_EQ(replacement->width(), 0) << "a target given meanwhile waits for the next batch";
         }},
    };
}

TEST_P(WalkedListsTest, TheWalkGoesOnOverWhatWasThere) {
    GetParam().run(*this);
}

// The empty first argument leaves out the instantiation prefix, and siteName labels each run with
// its site.
INSTANTIATE_TEST_SUITE_P(, WalkedListsTest, testing::ValuesIn(WalkedListsTest::sites()), siteName<WalkedListsTest>);

} // namespace
} // namespace morvik
