#include "platform/core/Callback.h"
#include "platform/core/LiveList.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

/// An entry that runs its action, and then notes its name: after the action may have removed it.
struct Probe {
    std::string name;
    Callback<void()> action;
};

using ProbePtr = std::shared_ptr<Probe>;

class LiveListTest : public testing::Test {
protected:
    ProbePtr add(const std::string& name, Callback<void()> action = {}) {
        auto probe = std::make_shared<Probe>(Probe{name + std::string(32, '.'), std::move(action)}); // on the heap
        list.add(probe);
        return probe;
    }

    void remove(const ProbePtr& probe) {
        list.removeIf([&probe](const ProbePtr& entry) { return entry == probe; });
    }

    void walkAll(const std::string& prefix = {}) {
        list.walk([this, &prefix](const ProbePtr& probe) {
            callIfSet(probe->action);
            visited.push_back(prefix + probe->name.substr(0, probe->name.find('.')));
        });
    }

    std::size_t slots() const { return list.entries().size(); }

    LiveList<ProbePtr> list;
    std::vector<std::string> visited;
};

TEST_F(LiveListTest, WhatIsAddedDuringAWalkWaitsForTheNext) {
    add("a", [this] { add("new"); });
    add("b");

    walkAll();
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b"}));

    visited.clear();
    walkAll();
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "new"}));
    EXPECT_EQ(slots(), 4U);
}

TEST_F(LiveListTest, AnEntryThatRemovesItselfAndALaterOneFinishesAndTheWalkGoesOnOverTheRest) {
    ProbePtr b;
    ProbePtr c;
    add("a");
    b = add("b", [&] {
        remove(std::exchange(b, nullptr)); // now the walk holds the last owner
        remove(c);
    });
    c = add("c");
    add("d");

    walkAll();

    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(slots(), 2U);
    visited.clear();
    walkAll();
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "d"}));
}

TEST_F(LiveListTest, ANestedWalkSeesTheRemovalsAndOnlyTheOutermostSweeps) {
    ProbePtr c;
    std::size_t slotsAfterTheInnerWalk = 0;
    add("a", [&] {
        if (c) {
            remove(std::exchange(c, nullptr));
            walkAll("inner ");
            slotsAfterTheInnerWalk = slots();
        }
    });
    add("b");
    c = add("c");

    walkAll();

    EXPECT_EQ(visited, (std::vector<std::string>{"inner a", "inner b", "a", "b"}));
    EXPECT_EQ(slotsAfterTheInnerWalk, 3U);
    EXPECT_EQ(slots(), 2U);
}

TEST_F(LiveListTest, AWalkAndARemovalDuringItAllocateNothing) {
    ProbePtr b;
    add("a", [this, &b] { remove(b); });
    b = add("b");
    add("c");
    int visits = 0;

    const AllocationCounter allocations;
    list.walk([&visits](const ProbePtr& probe) {
        callIfSet(probe->action);
        ++visits;
    });
    const std::size_t allocated = allocations.count();

    EXPECT_EQ(allocated, 0U);
    EXPECT_EQ(visits, 2);
    EXPECT_EQ(slots(), 2U);
}

/// Holds a plain vector, as a list of rows does, and is owned from outside.
struct Rows : Object {
    std::vector<ProbePtr> entries;
};

TEST(WalkTest, APlainContainerMayGrowShrinkFromItsEndOrLoseItsOwner) {
    auto owner = create<Rows>();
    Rows& rows = *owner;
    std::vector<std::string> visited;
    const auto probe = [](const std::string& name, Callback<void()> action = {}) {
        return std::make_shared<Probe>(Probe{name, std::move(action)});
    };
    rows.entries = {probe("a", [&] { rows.entries.push_back(probe("new")); }),
                    probe("b",
                          [&] {
                              rows.entries.resize(1);
                              owner.reset();
                          }),
                    probe("c")};

    walk(rows.entries, [&visited, &rows](const ProbePtr& entry) {
        callIfSet(entry->action);
        visited.push_back(entry->name + std::to_string(rows.entries.size()));
    });

    EXPECT_EQ(visited, (std::vector<std::string>{"a4", "b1"}));
    EXPECT_EQ(owner, nullptr);
}

} // namespace
} // namespace platform
