/*
 * Checks walks over containers that are changed by the very entries being visited. The first tests
 * drive LiveList, where an entry removed during a walk keeps its slot until the outermost walk
 * ends. The later ones drive the free function walk over plain vectors, where an entry has to be
 * found again after an edit even if equal copies of it stand elsewhere. Each visit notes its name
 * after its change, so the list of names shows both the order and that the entry outlived its
 * removal.
 */
#include "platform/core/Callback.h"
#include "platform/core/LiveList.h"
#include "platform/core/Ref.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <map>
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
    // The name is padded with dots, which walkAll cuts off again. The caller gets a second owner
    // of the probe, by which remove can later find it.
    ProbePtr add(const std::string& name, Callback<void()> action = {}) {
        auto probe = std::make_shared<Probe>(Probe{name + std::string(32, '.'), std::move(action)}); // on the heap
        list.add(probe);
        return probe;
    }

    void remove(const ProbePtr& probe) {
        list.removeIf([&probe](const ProbePtr& entry) { return entry == probe; });
    }

    // Runs the action before noting the name, so the visits of a nested walk come first in the
    // list; the prefix tells them apart.
    void walkAll(const std::string& prefix = {}) {
        list.walk([this, &prefix](const ProbePtr& probe) {
            callIfSet(probe->action);
            visited.push_back(prefix + probe->name.substr(0, probe->name.find('.')));
        });
    }

    // Counts entries that are removed but not yet swept as well, which is how the tests see when
    // the sweep happens.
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
    // The entry a adds one more probe on each walk, so the second walk leaves a, b and two called
    // "new".
    EXPECT_EQ(slots(), 4U);
}

TEST_F(LiveListTest, AnEntryThatRemovesItselfAndALaterOneFinishesAndTheWalkGoesOnOverTheRest) {
    ProbePtr b;
    ProbePtr c;
    add("a");
    // The action reads b and c only when it runs, by which time both have been assigned.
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
        // The inner walk visits a again and so comes back here. By then c has been emptied, which
        // ends the recursion.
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
    // Sweeping here would shift the slots under the outer walk, so c still has its slot; once the
    // outer walk ends, two remain.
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
    // Walks the list directly, since walkAll builds strings and would allocate.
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
                              // Cuts off c and b itself while b's action is running, then lets go
                              // of the only owner of the rows. The visit still reads the size of
                              // the vector afterwards.
                              rows.entries.resize(1);
                              owner.reset();
                          }),
                    probe("c")};

    walk(rows.entries, [&visited, &rows](const ProbePtr& entry) {
        callIfSet(entry->action);
        visited.push_back(entry->name + std::to_string(rows.entries.size()));
    });

    // The first visit has added a fourth entry, hence "a4". The second leaves one entry, hence
    // "b1", and neither c nor "new" is left to visit.
    EXPECT_EQ(visited, (std::vector<std::string>{"a4", "b1"}));
    EXPECT_EQ(owner, nullptr);
}

/// A named object, which entries of three kinds hold: a shared owner, a `Ref` and a callback that gives the name.
/// Entries of one name are copies of one owner.
struct Named : Object {
    explicit Named(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Supplies the typed tests with entries. The map keeps one owner for each name, so asking twice
// for "a" gives two entries that compare equal.
struct SharedOwners {
    using Entry = std::shared_ptr<Named>;
    static std::string nameOf(const Entry& entry) { return entry->name; }
    Entry entry(const std::string& name) { return owner(name); }
    Entry& owner(const std::string& name) {
        // Inserts an empty owner for a new name, which is then filled in place through the
        // reference.
        Entry& owner = owners[name];
        if (!owner) {
            owner = create<Named>(name);
        }
        return owner;
    }
    std::map<std::string, Entry> owners;
};

// Inherits the map because a Ref does not keep its object alive; the owners in it do. Its own
// Entry, nameOf and entry hide those of the base.
struct Refs : SharedOwners {
    using Entry = Ref<Named>;
    static std::string nameOf(const Entry& entry) { return entry->name; }
    Entry entry(const std::string& name) { return owner(name); }
};

// Needs no Named object: the entries of one name are copies of one callback, and calling it gives
// the name.
struct Callbacks {
    using Entry = Callback<std::string()>;
    static std::string nameOf(const Entry& entry) { return entry(); }
    Entry entry(const std::string& name) {
        Entry& owner = owners[name];
        if (!owner) {
            owner = [name] { return name; };
        }
        return owner;
    }
    std::map<std::string, Entry> owners;
};

/// An entry put in or erased by a visit, at a place in the container as it stands then.
struct Edit {
    enum { ERASE, INSERT } kind;
    // Counted after the edits before it in the same visit: inserting at 0 turns "aa" into "xaa",
    // so the later copy is then at 2.
    std::size_t at;
    char name = 0;
};

/// A walk over the entries named by the letters of `start`, in which the `visit`th visit makes its edits, in order.
struct CopiesCase {
    const char* what;
    std::string start;
    // Counted from 0.
    std::size_t visit;
    std::vector<Edit> edits;
    std::string visited;
};

template <class Kind>
class WalkOverCopiesTest : public testing::Test {};

using EntryKinds = testing::Types<SharedOwners, Refs, Callbacks>;
TYPED_TEST_SUITE(WalkOverCopiesTest, EntryKinds);

// Runs each case for the three kinds of entry. Equality alone cannot tell copies apart: when b in
// "aba" erases the first a, the remaining a equals one already visited and yet is still due, so
// the result stays "aba". When x in "xaba" erases the first a, only "xba" is visited.
TYPED_TEST(WalkOverCopiesTest, VisitsEachCopyThatIsThereAtTheStartAndStillThereOnce) {
    const std::vector<CopiesCase> cases{
        {"changes nothing", "aba", 0, {}, "aba"},
        {"erases the copy after itself", "aa", 0, {{Edit::ERASE, 1}}, "a"},
        {"erases the third of three copies", "aaa", 0, {{Edit::ERASE, 2}}, "aa"},
        {"erases the later copy", "aba", 1, {{Edit::ERASE, 2}}, "ab"},
        {"erases the earlier copy, which has been visited", "aba", 1, {{Edit::ERASE, 0}}, "aba"},
        {"erases itself", "aba", 0, {{Edit::ERASE, 0}}, "aba"},
        {"erases itself and the later copy", "aba", 0, {{Edit::ERASE, 0}, {Edit::ERASE, 1}}, "ab"},
        {"erases the earlier copy before its turn", "xaba", 0, {{Edit::ERASE, 1}}, "xba"},
        {"puts an entry before itself", "aa", 0, {{Edit::INSERT, 0, 'x'}}, "aa"},
        {"puts an entry before itself and erases the later copy",
         "aa",
         0,
         {{Edit::INSERT, 0, 'x'}, {Edit::ERASE, 2}},
         "a"},
    };
    for (const CopiesCase& copies : cases) {
        // Declared before the entries, so that the owners behind the Refs live as long as the
        // walk.
        TypeParam kind;
        std::vector<typename TypeParam::Entry> entries;
        for (const char name : copies.start) {
            entries.push_back(kind.entry(std::string(1, name)));
        }
        std::string visited;
        walk(entries, [&](const typename TypeParam::Entry& entry) {
            // Names are one letter long, so the length of the text is the number of visits
            // completed.
            if (visited.size() == copies.visit) {
                for (const Edit& edit : copies.edits) {
                    if (edit.kind == Edit::ERASE) {
                        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(edit.at));
                    } else {
                        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(edit.at),
                                       kind.entry(std::string(1, edit.name)));
                    }
                }
            }
            visited += TypeParam::nameOf(entry);
        });
        EXPECT_EQ(visited, copies.visited) << "a visit that " << copies.what;
    }
}

} // namespace
} // namespace platform
