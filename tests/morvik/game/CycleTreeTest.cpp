/*
 * Runs small trees of cycles through update passes while their children register, leave, throw or
 * destroy the node, and checks what the tree looks like afterwards. Probes write their names into
 * the shared journal as they are updated, so the journal shows both who was updated and in what
 * order. Hooks set on a probe change the tree from inside the pass. The last tests cover
 * activation, pooling of disposed cycles, and the place of a coordination among the cycles of its
 * object.
 */
#include "morvik/game/EngineTest.h"
#include "morvik/game/cycle/NodeCycle.h"
#include "morvik/game/cycle/pool/RecycleUtils.h"
#include "morvik/game/cycle/pool/RubbishBin.h"
#include "morvik/game/objects/BaseGameObject.h"
#include "morvik/game/objects/dimension/BaseCoordination.h"

namespace morvik {

namespace {

class CycleTreeTest : public EngineTest {
protected:
    CycleTreeTest() { node.init(); }

    NodeCycle node;
};

/// A node that can put a child anywhere, as a game object puts its pre-cycles.
class OpenNode : public NodeCycle {
public:
    using NodeCycle::registerAt;
};

/// A probe that runs `onDestroy` as it is destroyed.
class Doomed : public Probe {
public:
    using Probe::Probe;

    std::function<void()> onDestroy;

    bool destroy(bool validateDispose = false) override {
        // A false from the base ends the call here, so the hook runs only after a destroy that the
        // base reports as done.
        if (!Probe::destroy(validateDispose)) {
            return false;
        }
        if (onDestroy) {
            onDestroy();
        }
        return true;
    }
};

/// A cycle of its own kind, whose destroy leaves its registry as it is.
class Bare : public virtual ICycle {
public:
    bool isActivated() const override { return true; }
    void setActivated(bool /*isActivated*/) override {}
    bool isInited() const override { return true; }
    bool isDisposed() const override { return false; }
    IRegistry* registry() const override { return _registry.get(); }
    void setRegistry(IRegistry* registry) override { _registry = registry; }
    void init() override {}
    bool update() override { return true; }
    void dispose() override {}
    // Reports success but keeps _registry, so a node that destroys this child has to clear the
    // registry itself.
    bool destroy(bool /*validateDispose*/ = false) override { return true; }

private:
    platform::Ref<IRegistry> _registry;
};

// The children are a, b and c, with a disposed before the first pass. That pass skips a and still
// reaches late, which joins while b is updated. After the pass the last child moves into the first
// place, so the next order is late, b, c and not b, c, late.
TEST_F(CycleTreeTest, TheLastChildTakesThePlaceOfADisposedOneAfterThePass) {
    const auto a = node.registerItem(probe("a"));
    node.registerItem(probe("b"))->onUpdate = [&] {
        // While the first pass runs, a still has its registry, so late is added. By the second
        // pass a has been let go, and no further probe joins.
        if (a->registry()) {
            node.registerItem(probe("late"));
        }
    };
    node.registerItem(probe("c"));

    a->dispose();
    node.update();
    EXPECT_EQ(takeJournal(), (Journal{"b", "c", "late"}));
    node.update();
    EXPECT_EQ(takeJournal(), (Journal{"late", "b", "c"}));
    // Disposing a child takes it out of the node but does not destroy it.
    EXPECT_FALSE(a->isDestroy());
}

TEST_F(CycleTreeTest, ARefusedRegistrationChangesNothing) {
    const auto item = node.registerItem(probe("item"));
    NodeCycle other;

    // The item still belongs to node, so the other node must refuse both to take it and to release
    // it. Neither refusal may alter who owns it.
    EXPECT_THAT([&] { other.registerItem(item); }, failsWith("Register before unregister."));
    EXPECT_FALSE(other.isRegistered(*item));
    EXPECT_THAT([&] { other.unregister(*item); }, failsWith("Cannot unregister."));
    EXPECT_EQ(item->registry(), &node);

    // An object that was booted by hand can no longer join a node, and it cannot be booted a
    // second time.
    const auto scenery = platform::create<BaseGameObject>(timer, nullptr);
    scenery->boot();
    EXPECT_THAT([&] { node.registerItem(scenery); }, failsWith("This item cannot be registered."));
    EXPECT_THAT([&] { scenery->boot(); }, failsWith("It is not need to boot up manually."));
}

TEST_F(CycleTreeTest, SurvivesChildrenThatThrowOrDestroyThings) {
    // One child is disposed and one destroyed before the pass starts, so the pass has to step over
    // both to reach wild.
    node.registerItem(probe("disposed"))->dispose();
    node.registerItem(probe("destroyed"))->destroy();
    const auto wild = node.registerItem(probe("wild"));
    wild->onUpdate = [] { throw platform::Error("oops"); };
    EXPECT_THAT([&] { node.update(); }, failsWith("oops"));

    // The throw must not leave the node stuck: a full pass runs again, and by its end the disposed
    // and the destroyed child are gone, which leaves wild alone.
    wild->onUpdate = nullptr;
    node.update();
    int children = 0;
    node.callForEach([&](auto&&...) { ++children; });
    EXPECT_EQ(children, 1);

    // The node is destroyed from within its own pass, so the pass has to stop behind bomb and
    // leave out the child after it.
    node.registerItem(probe("bomb"))->onUpdate = [&] { node.destroy(); };
    node.registerItem(probe("never"));
    // Both earlier passes wrote wild, the first one too, since a probe writes its name before its
    // hook throws.
    takeJournal();
    node.update();
    EXPECT_EQ(journal, (Journal{"wild", "bomb"}));
}

TEST_F(CycleTreeTest, APassWithinAPassUpdatesEachChildOnceForEachPassHoweverItEnds) {
    // w, x and y, where y runs a pass of their node as it is updated.
    struct Within {
        const char* what;
        // Called by y in its first update, just before the inner pass, to set the hooks that act
        // during that pass.
        void (*during)(Journal& journal, OpenNode& node, Probe& w, const std::shared_ptr<Probe>& x);
        // Called by y once the inner pass has ended, by a throw or not. It is null where a case
        // needs no such step.
        void (*after)(OpenNode& node, const std::shared_ptr<Probe>& x);
        // The names from the outer and the inner pass together, in the order in which they were
        // written.
        Journal updated;
    };
    const std::vector<Within> cases{
        {"w detaches x in the inner pass, and y registers it again after it",
         [](Journal& /*journal*/, OpenNode& node, Probe& w, const std::shared_ptr<Probe>& x) {
             // The outer pass writes w, x, y and the inner one w, y, because x is detached by
             // then. When x comes back behind y, the outer pass has already updated it and must
             // not do so again.
             w.onUpdate = [&node, x] {
                 if (x->registry()) {
                     node.detach(*x);
                 }
             };
         },
         [](OpenNode& node, const std::shared_ptr<Probe>& x) { node.registerItem(x); },
         {"w", "x", "y", "w", "y"}},
        {"w puts a child at the front in the inner pass, which x ends by throwing",
         [](Journal& journal, OpenNode& node, Probe& w, const std::shared_ptr<Probe>& x) {
             // The new child lands at index 0, which the inner pass has already gone by. That pass
             // stops at x, so front is left for the outer pass and is written after the inner w,
             // x.
             w.onUpdate = [&journal, &node] { node.registerAt(platform::create<Probe>(journal, "front"), 0); };
             x->onUpdate = [] { throw platform::Error("inner"); };
         },
         nullptr,
         {"w", "x", "y", "w", "x", "front"}},
        {"w puts a child at the front in the inner pass, which reaches it at its end",
         [](Journal& journal, OpenNode& node, Probe& w, const std::shared_ptr<Probe>& /*x*/) {
             // With no throw the inner pass writes w, x, y and then front. The name appears once,
             // so the outer pass does not add a second update.
             w.onUpdate = [&journal, &node] { node.registerAt(platform::create<Probe>(journal, "front"), 0); };
         },
         nullptr,
         {"w", "x", "y", "w", "x", "y", "front"}},
    };
    for (const Within& within : cases) {
        OpenNode open;
        open.init();
        const auto w = open.registerItem(probe("w"));
        const auto x = open.registerItem(probe("x"));
        const auto y = open.registerItem(probe("y"));
        // The inner pass updates y as well. The flag, kept inside the lambda, makes that second
        // update return at once, or passes would nest without end.
        y->onUpdate = [&, isFirst = true]() mutable {
            if (!std::exchange(isFirst, false)) {
                return;
            }
            within.during(journal, open, *w, x);
            // A throw from the inner pass is swallowed here so that the outer pass can go on.
            try {
                open.update();
            } catch (const platform::Error&) {
            }
            w->onUpdate = nullptr;
            x->onUpdate = nullptr;
            if (within.after) {
                within.after(open, x);
            }
        };
        open.update();
        EXPECT_EQ(takeJournal(), within.updated) << within.what;
    }
}

TEST_F(CycleTreeTest, APassThatEndsByAThrowLetsGoOfTheChildrenThatLeft) {
    // This handle does not keep the probe alive. After the detach only the running pass could
    // still hold it, and the throw from c must not leave that hold in place.
    const platform::Ref<Probe> a = node.registerItem(probe("a"));
    node.registerItem(probe("b"))->onUpdate = [&] { node.detach(*a); };
    node.registerItem(probe("c"))->onUpdate = [] { throw platform::Error("oops"); };

    EXPECT_THAT([&] { node.update(); }, failsWith("oops"));
    EXPECT_FALSE(a) << "nothing holds it since it left";
}

TEST_F(CycleTreeTest, ANodeThatIsDestroyedKeepsNoChildAndIsNamedByNone) {
    const auto early = node.registerItem(platform::create<Doomed>(journal, "early"));
    // Its destroy does not touch its registry, so the null checked below has to come from the
    // node.
    const auto bare = node.registerItem(std::make_shared<Bare>());
    std::shared_ptr<Probe> late;
    // Registers a new child while the node is busy destroying its children. The node must catch
    // that one too.
    early->onDestroy = [&] { late = node.registerItem(probe("late")); };
    node.destroy();
    ASSERT_TRUE(late);
    EXPECT_TRUE(late->isDestroy()) << "registered as its node was destroyed";
    EXPECT_EQ(late->registry(), nullptr);
    EXPECT_EQ(bare->registry(), nullptr);

    // Registering with a destroyed node does not throw. The item comes back destroyed, with no
    // registry, and is not listed.
    const auto after = node.registerItem(probe("after"));
    EXPECT_TRUE(after->isDestroy()) << "registered once its node was destroyed";
    EXPECT_EQ(after->registry(), nullptr);
    EXPECT_FALSE(node.isRegistered(*after));
}

TEST_F(CycleTreeTest, BatchActivationOverridesTheChildrensOwn) {
    const auto child = node.registerItem(probe("child"));
    for (const bool isBatch : {false, true}) {
        node.hasBatchActivate = isBatch;
        // The child is switched off on its own, then the node goes off and on. Without batch
        // activation the child stays off, and with it the node's last call switches the child on
        // as well.
        child->setActivated(false);
        node.setActivated(false);
        node.setActivated(true);
        EXPECT_EQ(child->isActivated(), isBatch);
    }
}

TEST_F(CycleTreeTest, PoolsHandOutTheLatestItemOnlyWhileTheyRun) {
    RubbishBin bin;
    const auto first = node.registerItem(RecycleUtils::obtain<Probe>(journal, "first"));
    const auto second = node.registerItem(probe("second"));
    second->setRecycleByClassName(*second);
    const platform::Ref<Probe> binned = node.registerItem(probe("binned"));
    // A recycler of its own sends this one to the bin, which keeps nothing, so the handle is empty
    // after the pass.
    binned->setRecycle(className<Probe>(), &bin);
    node.callForEach([](ICycle& child, auto&&...) { child.dispose(); });
    node.update();

    EXPECT_FALSE(binned);
    // The disposed items are already pooled, as the obtain below shows, but none is handed out
    // before init.
    EXPECT_EQ(RecycleUtils::reuseItem(className<Probe>()), nullptr);
    RecycleUtils::init();
    // The pool gives back the item that went in last, so second comes before first. It is the same
    // object, active again and no longer disposed.
    EXPECT_EQ(RecycleUtils::obtain<Probe>(journal, "new"), second);
    EXPECT_TRUE(second->isActivated() && !second->isDisposed());

    RecycleUtils::destroy();
    // Closing the pools destroys what still lies in them. That is first alone, since second has
    // been handed out.
    EXPECT_TRUE(first->isDestroy());
    EXPECT_FALSE(second->isDestroy());
}

TEST_F(CycleTreeTest, AnObjectsCoordinationRunsBehindItsFirstPostCycle) {
    BaseGameObject object(timer, platform::create<BaseCoordination>());
    std::vector<double> seen;
    const auto watcher = [&](const std::string& name) {
        auto cycle = probe(name);
        cycle->onUpdate = [&] { seen.push_back(object.coordination()->x()); };
        return cycle;
    };
    object.addPostCycle(watcher("B"));
    object.addPostCycle(watcher("C"));
    object.addPreCycle(watcher("A"));
    object.init();
    // Added after init, yet it must still run with the pre-cycles, ahead of B.
    object.addPreCycle(watcher("D"));

    // The move shows in x only once the coordination has been updated. That happens between B and
    // C, so A, D and B read 0 and C reads 1.
    object.coordination()->moveBy(1);
    object.update();
    EXPECT_EQ(journal, (Journal{"A", "D", "B", "C"}));
    EXPECT_THAT(seen, testing::ElementsAre(0, 0, 0, 1));
}

} // namespace

} // namespace morvik
