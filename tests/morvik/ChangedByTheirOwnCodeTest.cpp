// A loop or a holder of the framework whose body runs outside code may have that code change what it goes over, or
// free it: each case has the code replace, grow, refill or empty the container, or release its holder, halfway
// through, and then checks that the loop went on over what was there and touched nothing freed. Each case runs
// alone, so that a fault under the sanitizers names its site.

#include "morvik/data/records/SettingRecord.h"
#include "morvik/game/EngineTest.h"
#include "morvik/game/cycle/NodeCycle.h"
#include "morvik/game/objects/BaseGameObject.h"
#include "platform/core/LiveList.h"
#include "platform/kit/KitTest.h"
#include "platform/kit/buttons/ButtonGroup.h"
#include "platform/kit/list/List.h"
#include "platform/kit/screen/Header.h"
#include "platform/kit/screen/ScreenNavigator.h"
#include "platform/kit/text/Label.h"
#include "support/SiteTable.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvik {
namespace {

using platform::create;
using platform::Site;
using platform::siteName;

/// A screen that takes each property of its item only once, by erasing it as it takes it.
class Forgetful : public platform::Screen {
public:
    // Keeps a reference to the item, not a share in it, so the test has to hold the item for as
    // long as the screen is in use.
    explicit Forgetful(platform::ScreenNavigatorItem& item) : _item(item) {}

    void applyProperty(std::string_view name, const platform::Value& value) override {
        Screen::applyProperty(name, value);
        // The name and the value may point into the very entry that is erased, so this comes last.
        // The key is copied into a string of its own first, so that the erasure does not search by
        // a name that it is freeing.
        _item.properties.erase(std::string(name));
    }

private:
    platform::ScreenNavigatorItem& _item;
};

/// A cycle that notes its init, reset, each change of its activation and its destroy in a journal, as "init a", and
/// then runs `onStep` with the step's name.
class Stepper : public LeafCycle {
public:
    Stepper(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    // May be left empty. A stepper without it just writes its journal.
    std::function<void(std::string_view step)> onStep;

    void init() override {
        // A second init is passed over silently, so the journal shows a cycle being initialised
        // once. The base goes first, and whatever runs from note finds the cycle already
        // initialised.
        if (!isInited()) {
            LeafCycle::init();
            note("init");
        }
    }
    void reset(std::string_view type = {}) override {
        LeafCycle::reset(type);
        // A reset of the INIT_CYCLE type is carried out but not noted, which keeps the resets that
        // belong to initialising apart from those asked for on their own.
        if (type != INIT_CYCLE) {
            note("reset");
        }
    }
    void setActivated(bool isActivated) override {
        // The parameter hides the method of the same name, hence the explicit this. Setting the
        // state that the cycle already has is not noted, so "off" stands for a cycle that really
        // was on.
        if (isActivated != this->isActivated()) {
            LeafCycle::setActivated(isActivated);
            note(isActivated ? "on" : "off");
        }
    }
    bool destroy(bool validateDispose = false) override {
        // When the base declines, nothing has been destroyed and nothing is noted, so a needless
        // second call leaves no line.
        if (!LeafCycle::destroy(validateDispose)) {
            return false;
        }
        note("destroy");
        return true;
    }

private:
    void note(std::string_view step) {
        // The line is written before the callback runs, so it stands ahead of the lines that the
        // callback causes. If b adds p during its init, "init b" comes before "init p".
        _journal.push_back(std::string(step) + " " + _name);
        if (onStep) {
            onStep(step);
        }
    }

    // Belongs to the fixture and is shared by the children of a case, which is what puts their
    // steps into one common order.
    Journal& _journal;
    std::string _name;
};

// The parameter is a site: a name and a function that takes the fixture. The cases can thus be
// listed in one table and still run as separate tests.
class ChangedByTheirOwnCodeTest : public platform::KitTest,
                                  public testing::WithParamInterface<Site<ChangedByTheirOwnCodeTest>> {
public:
    // Public, because the suite is instantiated outside the class. The cases are written inside
    // this member, which lets them use the protected helpers of the fixture.
    static std::vector<Site<ChangedByTheirOwnCodeTest>> sites();

protected:
    /// A label on the heap, which an item of a header may be.
    static std::shared_ptr<platform::Label> label(std::string_view text) {
        auto made = create<platform::Label>();
        made->setText(text);
        return made;
    }

    /// A live list of `count` numbers, with no room to spare.
    static platform::LiveList<std::shared_ptr<int>> numbers(int count) {
        platform::LiveList<std::shared_ptr<int>> list;
        for (int i = 0; i < count; ++i) {
            list.add(std::make_shared<int>(i));
        }
        return list;
    }

    /// The numbers, as they stand.
    static std::vector<int> valuesOf(const platform::LiveList<std::shared_ptr<int>>& list) {
        std::vector<int> values;
        for (const auto& entry : list.entries()) {
            // An empty place is reported as -1, so an entry that was removed but not yet swept out
            // shows up in a comparison instead of crashing it.
            values.push_back(entry ? *entry : -1);
        }
        return values;
    }

    std::shared_ptr<Probe> probe(std::string name) { return create<Probe>(journal, std::move(name)); }

    /// A started game object whose children are the pre-cycle "a" and the post-cycles "b" and "c", in that order.
    std::shared_ptr<BaseGameObject> objectOfThree() {
        auto object = create<BaseGameObject>(timer, nullptr);
        object->addPreCycle(probe("a"));
        object->addPostCycle(probe("b"));
        object->addPostCycle(probe("c"));
        // Initialised after the children are in, so that a case begins with an object that is
        // ready to be updated.
        object->init();
        return object;
    }

    /// A change that a child makes to its game object.
    using Change = void (*)(ChangedByTheirOwnCodeTest& t, BaseGameObject& object);

    /// A change that the child named `changer` makes as it notes the step, and what the children then note of it.
    struct StepCase {
        std::string_view what;
        std::string_view changer;
        // A plain function pointer with no state of its own, so whatever it needs comes in through
        // the fixture and the object.
        Change change;
        // Just the names of the children, in order and without the step, as in {"a", "b", "p",
        // "c"}.
        Journal noted;
    };

    static void addsAPreCycle(ChangedByTheirOwnCodeTest& t, BaseGameObject& object) {
        // The new child has no callback, so it notes its steps without setting off a further
        // change.
        object.addPreCycle(create<Stepper>(t.journal, "p"));
    }

    static void detachesTheFirstChild(ChangedByTheirOwnCodeTest& /*t*/, BaseGameObject& object) {
        // The child is looked up first and detached after the walk has ended. That way the loop
        // under test is the one that called this, not the walk made here. The object must have at
        // least one child.
        ICycle* first = nullptr;
        object.callForEach([&first](ICycle& child, std::size_t index, const auto& /*list*/) {
            if (index == 0) {
                first = &child;
            }
        });
        object.detach(*first);
    }

    /// For each case, leads a fresh game object through `run`, which takes it through `step` (by `init` at the
    /// latest); its children are the pre-cycle "a" and the post-cycles "b" and "c", in that order, and the changer
    /// makes the change the first time it notes that step. Then checks what the children noted of the step, in order.
    void checkStep(std::string_view step, void (*run)(BaseGameObject& object), const std::vector<StepCase>& cases) {
        for (const StepCase& stepCase : cases) {
            // The journal is shared by the cases, so the lines of the one before have to go.
            journal.clear();
            const auto object = create<BaseGameObject>(timer, nullptr);
            for (const std::string_view name : {"a", "b", "c"}) {
                auto child = create<Stepper>(journal, std::string(name));
                if (name == stepCase.changer) {
                    // The object is captured by reference. A shared pointer would make the object
                    // and its child own each other, and neither would be freed.
                    child->onStep = [this, &object = *object, step, change = stepCase.change,
                                     isFirst = true](std::string_view noted) mutable {
                        // The step is compared first, so that the flag is not used up by an
                        // earlier one: in a reset case the same child notes "init" before it notes
                        // "reset". Clearing the flag before the change keeps a nested note from
                        // making it twice.
                        if (noted == step && std::exchange(isFirst, false)) {
                            change(*this, object);
                        }
                    };
                }
                // The child is moved in, so the test keeps no handle of its own that could hide a
                // child being freed too early.
                if (name == "a") {
                    object->addPreCycle(std::move(child));
                } else {
                    object->addPostCycle(std::move(child));
                }
            }
            run(*object);
            Journal noted;
            for (const std::string& line : journal) {
                // Picks the lines of the one step. With "init", the line "init a" has its blank at
                // position 4, and the name starts at 5. Checking for the blank keeps out a step
                // that merely begins with the same letters.
                if (line.starts_with(step) && line.size() > step.size() && line[step.size()] == ' ') {
                    noted.push_back(line.substr(step.size() + 1));
                }
            }
            EXPECT_EQ(noted, stepCase.noted) << step << " where " << stepCase.changer << " " << stepCase.what;
        }
    }

    Journal journal;
    Timer timer;
};

std::vector<Site<ChangedByTheirOwnCodeTest>> ChangedByTheirOwnCodeTest::sites() {
    return {
        {"AHeaderItemThatReplacesTheItemsWhenItIsAdded",
         [](ChangedByTheirOwnCodeTest& t) {
             const auto header = create<platform::Header>();
             const auto first = label("Back");
             const auto second = label("Menu");
             const auto replacement = label("Home");
             // The listener runs while the header is adding its items. It checks that the
             // replacement has no parent yet, so that the items are not replaced over and over.
             // The header is captured by reference, as the item would otherwise hold on to its own
             // container.
             first->addEventListener(platform::Event::ADDED, [&header = *header, replacement] {
                 if (!replacement->parent()) {
                     header.setLeftItems({replacement, label("Help")});
                 }
             });
             header->setLeftItems({first, second});
             t.show(header, {0, 0, 360, 60});
             EXPECT_EQ(replacement->parent(), header.get());
             EXPECT_EQ(first->parent(), nullptr);
             EXPECT_EQ(second->parent(), nullptr) << "it was replaced before its turn came";
         }},
        {"AButtonGroupThatIsGivenOtherButtonsAsOneIsAdded",
         [](ChangedByTheirOwnCodeTest& t) {
             const auto group = create<platform::ButtonGroup>();
             group->setButtons({{"one"}, {"two"}, {"three"}});
             std::shared_ptr<platform::Button> former;
             group->addEventListener(platform::Event::ADDED, [&group = *group, &former](platform::Event& event) {
                 // The event also arrives for the group itself, which is passed over. As button
                 // one is added the list is still empty, so nothing happens; as two is added the
                 // list holds one, and the change is made. Setting former before the change stops
                 // the addition of "four" from setting it off again.
                 if (event.target() != &group && !former && !group.buttons().empty()) {
                     former = group.buttons()[0]; // as the second is added
                     group.setButtons({{"four"}});
                 }
             });
             t.show(group, {0, 0, 200, 100});
             ASSERT_EQ(group->buttons().size(), 1U);
             EXPECT_EQ(group->buttons()[0]->label(), "four");
             EXPECT_EQ(group->buttons()[0]->parent(), group.get());
             // The shared pointer keeps the replaced button alive, so it can still be asked for
             // its parent after the group has dropped it.
             EXPECT_EQ(former->parent(), nullptr);
         }},
        {"ASettingThatReleasesItsRecordWhenAWriteFails",
         [](ChangedByTheirOwnCodeTest& t) {
             std::unique_ptr<SettingRecord> record;
             int applied = 0;
             // The callback destroys the record in the midst of the record's own trySetValue. The
             // count goes up first, as the release may take the callback and its captures along.
             record = std::make_unique<SettingRecord>("holders", "key", 0, [&record, &applied] {
                 ++applied;
                 record.reset();
             });
             // Switched on after the record is made, so that the failure concerns the write under
             // test.
             t.testHost.records.failsWrites = true;
             record->trySetValue(1);
             EXPECT_EQ(record, nullptr);
             // The value is applied once; the failed write must not lead to a second call through
             // a record that is gone.
             EXPECT_EQ(applied, 1);
         }},
        {"ALiveListTestThatAddsToTheList",
         [](ChangedByTheirOwnCodeTest& /*t*/) {
             // The list holds 0 and 1. Testing 0 adds eight numbers, which forces the storage to
             // grow while the list is being gone over.
             auto list = numbers(2);
             list.removeIf([&list](const std::shared_ptr<int>& entry) {
                 if (*entry == 0) {
                     for (int more = 10; more < 18; ++more) {
                         list.add(std::make_shared<int>(more));
                     }
                 }
                 // Reads the entry after the additions, so the reference must still be good once
                 // the storage has moved. 0 and 1 are removed, while 10 to 17 fail the test
                 // whether or not they are put to it.
                 return *entry < 10;
             });
             EXPECT_EQ(valuesOf(list), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17})) << "what it added is kept";
         }},
        {"AScreenThatErasesThePropertyThatItTakes",
         [](ChangedByTheirOwnCodeTest& t) {
             const auto navigator = t.show(create<platform::ScreenNavigator>(), {0, 0, 360, 640});
             const auto item = std::make_shared<platform::ScreenNavigatorItem>();
             const auto screen = create<Forgetful>(*item);
             item->screen = screen.get();
             // Three properties, so that the loop has to find its way on after an erasure, twice.
             item->properties = {{"alpha", 0.5}, {"x", 3}, {"y", 4}};
             navigator->addScreen("forgetful", item);
             navigator->showScreen("forgetful");
             // All three values must have arrived, although each entry was erased as soon as it
             // was taken.
             EXPECT_EQ(screen->alpha(), 0.5);
             EXPECT_EQ(screen->x(), 3);
             EXPECT_EQ(screen->y(), 4);
             EXPECT_TRUE(item->properties.empty());
         }},
        {"AWalkWhoseVisitClearsAndRefillsTheContainer",
         [](ChangedByTheirOwnCodeTest& /*t*/) {
             std::vector<std::shared_ptr<int>> entries{std::make_shared<int>(1), std::make_shared<int>(2)};
             std::vector<int> visited;
             platform::walk(entries, [&](const std::shared_ptr<int>& entry) {
                 // Read before the container is cleared, since the entry comes from it.
                 visited.push_back(*entry);
                 entries.clear();
                 // The new content is longer than the old. A loop that merely compared its index
                 // with the size would find 1 less than 3 and go on to visit 4.
                 entries = {std::make_shared<int>(3), std::make_shared<int>(4), std::make_shared<int>(5)};
             });
             EXPECT_EQ(visited, (std::vector<int>{1})) << "the new entries wait for the next walk";
         }},
        {"ARendererSetupThatHasTheRowsMadeAgain",
         [](ChangedByTheirOwnCodeTest& t) {
             const auto list = create<platform::List>();
             // Named in full, because the fixture's own numbers, which makes a live list, hides
             // the one of the base.
             list->setDataProvider(platform::KitTest::numbers(3));
             t.show(list, {0, 0, 300, 600});
             std::map<const platform::ItemRenderer*, int> runs;
             // The list is already on show, so the setup is run over rows that exist. Its first
             // run changes their style and validates at once, which makes the rows again while
             // they are being gone over. The list is captured as a bare pointer, so that it does
             // not own itself.
             list->addItemRendererSetup(
                 [&runs, list = list.get(), isFirst = true](platform::ItemRenderer& row) mutable {
                     ++runs[&row];
                     if (std::exchange(isFirst, false)) {
                         list->setItemRendererStyleName("remade");
                         list->validate();
                     }
                 });
             ASSERT_EQ(list->itemRenderers().size(), 3U);
             for (const auto& row : list->itemRenderers()) {
                 // A row that was missed gives 0, because looking it up in the map creates the
                 // entry, and a row set up by both the inner and the outer pass gives 2.
                 EXPECT_EQ(runs[row.get()], 1) << "row " << row->index();
             }
         }},
        {"ALiveListVisitThatRemovesAnEntryAndThrows",
         [](ChangedByTheirOwnCodeTest& /*t*/) {
             auto list = numbers(3);
             EXPECT_THROW(list.walk([&list](const std::shared_ptr<int>& entry) {
                 // The visit removes the entry that it was given and then throws, so the walk is
                 // left by an exception with a removal pending.
                 list.removeIf([&entry](const std::shared_ptr<int>& other) { return other == entry; });
                 throw std::runtime_error("a visit failed");
             }),
                          std::runtime_error);
             // From 0, 1 and 2, the first is gone. Had the sweep been skipped, its place would
             // read -1.
             EXPECT_EQ(valuesOf(list), (std::vector<int>{1, 2})) << "swept all the same";
         }},
        {"ALiveListMovedOrCopiedDuringAWalk",
         [](ChangedByTheirOwnCodeTest& /*t*/) {
             auto list = numbers(3);
             platform::LiveList<std::shared_ptr<int>> copy;
             platform::LiveList<std::shared_ptr<int>> moved;
             int visits = 0;
             list.walk([&](const std::shared_ptr<int>& /*entry*/) {
                 if (++visits == 1) {
                     // Both are taken in the midst of the walk, then the emptied list gets a new
                     // entry. The 7 must not be visited, so the walk ends after one visit.
                     copy = list;
                     moved = std::move(list);
                     list.add(std::make_shared<int>(7)); // NOLINT(bugprone-use-after-move): it is empty now
                 }
             });
             // Neither the copy nor the moved list is being walked itself, so a removal has to
             // take effect at once. If they had taken over the state of the walk, a removed entry
             // would be left as -1.
             copy.removeIf([](const std::shared_ptr<int>& entry) { return *entry == 0; });
             moved.removeIf([](const std::shared_ptr<int>& entry) { return *entry == 1; });
             EXPECT_EQ(visits, 1) << "the walked list lost its entries";
             EXPECT_EQ(valuesOf(copy), (std::vector<int>{1, 2}));
             EXPECT_EQ(valuesOf(moved), (std::vector<int>{0, 2}));
             EXPECT_EQ(valuesOf(list), (std::vector<int>{7}));
         }},
        {"ACycleThatUnregistersAnEarlierSibling",
         [](ChangedByTheirOwnCodeTest& t) {
             NodeCycle node;
             node.init();
             // The handle keeps the probe alive after it is unregistered, so the reference
             // captured below stays good. The same goes for "own".
             const auto first = node.registerItem(t.probe("first"));
             node.registerItem(t.probe("second"))->onUpdate = [&node, &first = *first] {
                 // Asks whether the sibling is still registered, so that it is unregistered a
                 // single time.
                 if (first.registry()) {
                     node.unregister(first);
                 }
             };
             const auto own = node.registerItem(t.probe("own"));
             // The second kind of change within the same pass: a child that takes itself out
             // during its own update.
             own->onUpdate = [&node, &own = *own] { node.unregister(own); };
             node.registerItem(t.probe("last"));
             node.update();
             EXPECT_EQ(t.journal, (Journal{"first", "second", "own", "last"})) << "each child once, none missed";
         }},
        {"ACallbackOverTheChildrenThatUnregistersTheOneItIsGiven",
         [](ChangedByTheirOwnCodeTest& t) {
             NodeCycle node;
             node.init();
             // The returned handle is dropped, which leaves the node as the holder of the probe.
             // Unregistering it in the callback would free it there and then if the walk did not
             // hold it.
             node.registerItem(t.probe("first"));
             node.registerItem(t.probe("second"));
             std::vector<bool> wereRegistered;
             node.callForEach([&node, &wereRegistered](ICycle& child, std::size_t /*index*/, const auto& /*list*/) {
                 if (wereRegistered.empty()) {
                     node.unregister(child); // which lets go of it, as nothing pools a probe
                 }
                 // The child is used once more after it was unregistered. It must still be alive
                 // and report no registry, while the second one reports the node.
                 wereRegistered.push_back(child.registry() == &node);
             });
             EXPECT_EQ(wereRegistered, (std::vector<bool>{false, true}))
                 << "the child it was given outlives its call, and the one moved into its place is visited too";
         }},
        {"ACallbackOverAnObjectsChildrenThatAddsOrDetachesOne",
         [](ChangedByTheirOwnCodeTest& t) {
             // Local to this case. It hides the fixture's type of the same name and also passes
             // the child that the callback was given.
             struct Change {
                 const char* what;
                 void (*make)(ChangedByTheirOwnCodeTest& t, BaseGameObject& object, ICycle& child);
             };
             const std::array changes{
                 Change{"adds a pre-cycle, which goes in just after it",
                        [](ChangedByTheirOwnCodeTest& t, BaseGameObject& object, ICycle& /*child*/) {
                            object.addPreCycle(t.probe("new"));
                        }},
                 Change{"detaches it, which puts the last child in its place",
                        [](ChangedByTheirOwnCodeTest& /*t*/, BaseGameObject& object, ICycle& child) {
                            object.detach(child);
                        }},
             };
             for (const Change& change : changes) {
                 // A fresh object for each change, so that the second starts from three children
                 // again.
                 const auto object = t.objectOfThree();
                 std::vector<std::string> visited;
                 object->callForEach([&](ICycle& child, std::size_t /*index*/, const auto& /*list*/) {
                     // The name is read before the change, as the child may be let go by it. The
                     // change is made at the first visit alone.
                     visited.push_back(dynamic_cast<const Probe&>(child).name());
                     if (visited.size() == 1) {
                         change.make(t, *object, child);
                     }
                 });
                 // The new pre-cycle is not visited in this walk. After the detachment, c stands
                 // where a was, behind the walk, and must still be visited once.
                 EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "c"})) << "a callback that " << change.what;
             }
         }},
        {"APostCycleThatAddsAPreCycleAsItIsUpdated",
         [](ChangedByTheirOwnCodeTest& t) {
             const auto object = t.objectOfThree();
             // The children were made by the helper, so the probe named "b" has to be found by
             // walking. The index and the list are taken as a pack and ignored.
             object->callForEach([&t, &object = *object](ICycle& child, auto&&... /*rest*/) {
                 auto& probe = dynamic_cast<Probe&>(child);
                 if (probe.name() == "b") {
                     probe.onUpdate = [&t, &object, isFirst = true]() mutable {
                         // Makes the change in the first update alone, so that the second shows
                         // the order in which the children have settled.
                         if (std::exchange(isFirst, false)) {
                             object.addPreCycle(t.probe("d"));
                         }
                     };
                 }
             });
             object->update();
             EXPECT_EQ(t.journal, (Journal{"a", "b", "c", "d"}))
                 << "d, put where the pass had been, is updated at its end";
             t.journal.clear();
             object->update();
             // In the next pass d is updated in its proper place among the pre-cycles, before b
             // and c.
             EXPECT_EQ(t.journal, (Journal{"a", "d", "b", "c"}));
         }},
        {"AChildThatIsDetachedAndRegisteredAgainDuringThePass",
         [](ChangedByTheirOwnCodeTest& t) {
             // b detaches a, which moves d to where the pass has been, and then registers a, or d, again at the end.
             for (const std::string_view returning : {"a", "d"}) {
                 // A new node and an empty journal for either child that returns, as both rounds
                 // use the same names.
                 t.journal.clear();
                 NodeCycle node;
                 node.init();
                 const auto a = node.registerItem(t.probe("a"));
                 const auto b = node.registerItem(t.probe("b"));
                 node.registerItem(t.probe("c"));
                 const auto d = node.registerItem(t.probe("d"));
                 // The shared pointers are captured by value, so a detached child lives on until
                 // it is registered again. With a returning, it has had its update and must not
                 // get another; with d returning, it has not had one and must not be missed.
                 b->onUpdate = [&node, a, back = returning == "a" ? a : d] {
                     if (a->registry()) {
                         node.detach(*a);
                         if (back != a) {
                             node.detach(*back);
                         }
                         node.registerItem(back);
                     }
                 };
                 node.update();
                 // The order is left open, but the number is not: a child that was updated twice
                 // or skipped fails the match.
                 EXPECT_THAT(t.journal, testing::UnorderedElementsAre("a", "b", "c", "d"))
                     << "with " << returning << " back";
             }
         }},
        {"AChildThatChangesItsObjectAsTheObjectIsInitialised",
         [](ChangedByTheirOwnCodeTest& t) {
             // The pre-cycle p goes in before b, where the loop has already been, yet it is
             // initialised right after b's note and before c. With a detached, c moves to the
             // front and must still get its init.
             t.checkStep("init", [](BaseGameObject& object) { object.init(); },
                         {{"adds a pre-cycle, which goes in before it", "b", addsAPreCycle, {"a", "b", "p", "c"}},
                          {"detaches the first child, which puts the last in its place",
                           "b",
                           detachesTheFirstChild,
                           {"a", "b", "c"}}});
         }},
        {"AChildThatChangesItsObjectAsTheObjectIsReset",
         [](ChangedByTheirOwnCodeTest& t) {
             // The object is initialised first, and those notes are filtered out by step. The
             // pre-cycle p comes in during the reset and notes none of its own, while a, b and c
             // note theirs once.
             t.checkStep("reset",
                         [](BaseGameObject& object) {
                             object.init();
                             object.reset();
                         },
                         {{"adds a pre-cycle, which goes in before it", "b", addsAPreCycle, {"a", "b", "c"}},
                          {"detaches the first child, which puts the last in its place",
                           "b",
                           detachesTheFirstChild,
                           {"a", "b", "c"}}});
         }},
        {"AChildThatChangesItsObjectAsTheObjectIsDeactivatedWithItsChildren",
         [](ChangedByTheirOwnCodeTest& t) {
             t.checkStep("off",
                         [](BaseGameObject& object) {
                             object.init();
                             // Passes the change of activation on to the children. It is set after
                             // init, and the children note "off" because they were active until
                             // then.
                             object.hasBatchActivate = true;
                             object.setActivated(false);
                         },
                         {{"detaches the first child, which puts the last in its place",
                           "b",
                           detachesTheFirstChild,
                           {"a", "b", "c"}}});
         }},
        {"AChildThatChangesItsObjectAsTheObjectIsDestroyed",
         [](ChangedByTheirOwnCodeTest& t) {
             // Children are destroyed from the last to the first, so c makes the change, with b
             // and a still to come. The p that it adds must not be left behind: it is destroyed at
             // once, between c and b.
             t.checkStep("destroy",
                         [](BaseGameObject& object) {
                             object.init();
                             object.destroy();
                         },
                         {{"adds a pre-cycle, which is destroyed as it is registered",
                           "c",
                           addsAPreCycle,
                           {"c", "p", "b", "a"}}});
         }},
    };
}

TEST_P(ChangedByTheirOwnCodeTest, TheLoopGoesOnOverWhatWasThere) {
    // The assertions are in the site's own function. Any stray access to freed memory is reported
    // under the test that bears its name.
    GetParam().run(*this);
}

// The prefix is left empty, as the names of the sites already tell the tests apart.
INSTANTIATE_TEST_SUITE_P(, ChangedByTheirOwnCodeTest, testing::ValuesIn(ChangedByTheirOwnCodeTest::sites()),
                         siteName<ChangedByTheirOwnCodeTest>);

} // namespace
} // namespace morvik
