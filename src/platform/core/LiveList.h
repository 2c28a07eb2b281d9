#pragma once

#include "platform/core/Object.h"
#include "platform/core/ScopedValue.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

/// Who an entry of a walked container is: a pointer to its owner's count, which no entry made later can share while
/// the walk holds a weak one. A `Ref` and a `Callback` give theirs too, without a copy, so that a look costs no count.
template <class T>
const std::shared_ptr<T>& identityOf(const std::shared_ptr<T>& entry) {
    return entry;
}

namespace detail {

/// The identities of the entries that the walks under way began with, the innermost last. It keeps its room, so
/// that a walk allocates nothing once walks as deep and as long have run.
std::vector<std::weak_ptr<const void>>& walkedIdentities();

/// Takes the identities of a walk's entries, and lets go of them when the walk ends, however it ends.
class WalkedEntries {
public:
    static constexpr std::size_t GONE = static_cast<std::size_t>(-1);

    template <class Entries>
    explicit WalkedEntries(const Entries& entries) : _first(walkedIdentities().size()), _count(entries.size()) {
        for (std::size_t i = 0; i < _count; ++i) {
            walkedIdentities().push_back(identityOf(entries[i]));
        }
    }
    WalkedEntries(const WalkedEntries&) = delete;
    WalkedEntries& operator=(const WalkedEntries&) = delete;
    ~WalkedEntries() { walkedIdentities().resize(_first); }

    std::size_t count() const { return _count; }

    /// Where the entry that stood at `index` when the walk began stands now; `GONE` when it is there no more. It is
    /// looked for at `expected` first, and then ever further from there on either side, for what is inserted or
    /// erased before it moves it by as many places.
    template <class Entries>
    std::size_t find(std::size_t index, const Entries& entries, std::size_t expected) const {
        const std::weak_ptr<const void>& was = walkedIdentities()[_first + index];
        const std::size_t size = entries.size();
        if (expected < size && isIt(was, entries[expected])) {
            return expected;
        }
        if (was.expired()) {
            return GONE; // nothing owns it any more, so no entry can be it
        }
        expected = std::min(expected, size);
        for (std::size_t distance = 1; expected + distance < size || distance <= expected; ++distance) {
            if (expected + distance < size && isIt(was, entries[expected + distance])) {
                return expected + distance;
            }
            if (distance <= expected && isIt(was, entries[expected - distance])) {
                return expected - distance;
            }
        }
        return GONE;
    }

private:
    template <class Entry>
    static bool isIt(const std::weak_ptr<const void>& was, const Entry& entry) {
        const auto& is = identityOf(entry);
        return !was.owner_before(is) && !is.owner_before(was);
    }

    std::size_t _first;
    std::size_t _count;
};

} // namespace detail

/// Visits `entries` in order, as an event dispatch visits its listeners, for a container whose entries run
/// code that may change it. It visits each entry there at the start that is still there when its turn comes,
/// once, in the order they stood in at the start, and copies each before its code runs (for a callback, a shared
/// owner or a `Ref` that is a count, not an allocation). So the code may insert, erase, move or replace entries
/// anywhere, clear them all and fill them again, and let go of the entry that runs it: what it adds waits for the
/// next walk, and an entry that is empty, dropped or replaced by the time the walk reaches it is passed over. A
/// release scope is open throughout, so that the shared owner of the container may be released too.
///
/// The walk knows each entry by who it is, and looks for it first where the last one visited was followed, so a visit
/// costs a look when nothing moved, and a search from that place when something did. A walk allocates nothing, once
/// walks as deep and as long have run. `visit` is given the entry, and where it stands, when it takes both.
template <class Entries, class Visit>
void walk(Entries& entries, Visit&& visit) {
    const ReleaseScope scope;
    const detail::WalkedEntries walked(entries);
    for (std::size_t i = 0, expected = 0; i < walked.count(); ++i) {
        const std::size_t at = walked.find(i, entries, expected);
        if (at == detail::WalkedEntries::GONE) {
            continue;
        }
        expected = at + 1;
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy keeps the entry while its code runs
        if (const auto entry = entries[at]; entry) {
            if constexpr (std::is_invocable_v<Visit&, decltype(entry), std::size_t>) {
                visit(entry, at);
            } else {
                visit(entry);
            }
        }
    }
}

/// A list that the code of its entries may change anywhere while it is walked, and that searches for nothing: an
/// entry removed during a walk is emptied in its place, so that no walk misses or repeats one, and swept out when the
/// outermost walk ends, also when a visit throws. Entries keep the order in which they were added; an empty one is
/// never added. A copy, or a list moved from one, is not being walked, and a list that takes others' entries during a
/// walk ends that walk.
template <class T>
class LiveList {
public:
    LiveList() = default;
    LiveList(const LiveList& other) : _entries(other._entries) { sweep(); }
    LiveList(LiveList&& other) noexcept : _entries(other.release()) { sweep(); }
    LiveList& operator=(const LiveList& other) {
        if (this != &other) {
            replace(std::vector<T>(other._entries));
        }
        return *this;
    }
    LiveList& operator=(LiveList&& other) noexcept {
        if (this != &other) {
            replace(other.release());
        }
        return *this;
    }
    ~LiveList() = default;

    /// As they stand: during a walk, a removed entry reads as empty.
    const std::vector<T>& entries() const { return _entries; }

    /// Also sweeps out what has emptied itself, such as a `Ref` whose object is gone, unless a walk is on.
    void add(T entry) {
        sweep();
        if (entry) {
            _entries.push_back(std::move(entry));
        }
    }

    /// Tests the entries there at the start, as a walk visits them.
    template <class Predicate>
    void removeIf(Predicate matches) {
        visitSlots([&matches](const T& entry) { return matches(entry); });
    }

    void clear() {
        removeIf([](const T&) { return true; });
    }

    /// As `walk` above, and the visits may also remove any entry.
    template <class Visit>
    void walk(Visit&& visit) {
        visitSlots([&visit](const T& entry) {
            visit(entry);
            return false;
        });
    }

private:
    /// Walks are counted, so that no sweep shifts the entries under one, and the outermost one sweeps.
    class Walking {
    public:
        explicit Walking(LiveList& list) : _list(list) { ++_list._walks; }
        Walking(const Walking&) = delete;
        Walking& operator=(const Walking&) = delete;
        ~Walking() {
            --_list._walks;
            _list.sweep();
        }

    private:
        LiveList& _list;
    };

    /// Hands a copy of each entry there at the start to `visit`, which keeps it while outside code runs, and
    /// empties its slot when that says so. The entries only grow meanwhile, unless the list loses them all.
    template <class Visit>
    void visitSlots(Visit&& visit) {
        const ReleaseScope scope; // an entry may hold the last owner of this list
        const Walking walking(*this);
        const int generation = _generation;
        for (std::size_t i = 0, count = _entries.size(); i < count && _generation == generation; ++i) {
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy keeps the entry while its code runs
            if (const T entry = _entries[i]; entry && visit(entry) && _generation == generation) {
                _entries[i] = T();
            }
        }
    }

    std::vector<T> release() {
        ++_generation;
        return std::exchange(_entries, {});
    }

    void replace(std::vector<T> entries) {
        ++_generation;
        _entries = std::move(entries);
        sweep();
    }

    void sweep() {
        if (_walks == 0) {
            std::erase_if(_entries, [](const T& entry) { return !entry; });
        }
    }

    std::vector<T> _entries;
    int _walks = 0;
    int _generation = 0; // moves on when the list loses its entries all at once, which ends the walks under way
};

} // namespace platform
