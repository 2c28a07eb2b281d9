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

/// The identities of the entries that the walks under way began with, the innermost walk's last; a turn that has found
/// its entry gone forgets it. It keeps its room, so that a walk allocates nothing once walks as deep and as long have
/// run.
inline std::vector<std::weak_ptr<const void>>& walkedIdentities() {
    static std::vector<std::weak_ptr<const void>> identities = [] {
        std::vector<std::weak_ptr<const void>> room;
        room.reserve(256); // more entries than the walks under way at once in a step note together
        return room;
    }();
    return identities;
}

/// What a walk notes of its entries once something has moved in it, beside each: the turns of the other copies of
/// its owner before and after it. The same room for every walk.
struct Copies {
    std::size_t previous;
    std::size_t next;
};
std::vector<Copies>& notedCopies();
/// Where a walk sorts its entries by owner, as it looks for who is held more than once.
std::vector<std::size_t>& sortingRoom();

/// Takes the identities of a walk's entries, finds each in its turn, and lets go of them when the walk ends, however
/// it ends.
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

    /// Where the entry that stood at `turn` when the walk began stands now; `GONE` when it is there no more. The turns
    /// come in order. An entry is looked for just after the one found before it, when that one is still where it was,
    /// and else ever further from there on either side, for what is inserted or erased before it moves it by as many
    /// places. The copies of an owner held more than once are told apart by the entries around them.
    template <class Entries>
    std::size_t find(std::size_t turn, const Entries& entries) {
        const std::vector<std::weak_ptr<const void>>& identities = walkedIdentities();
        const std::weak_ptr<const void>& was = identities[_first + turn];
        if (_expected < entries.size() && isIt(was, entries[_expected]) &&
            (_expected == 0 || isIt(identities[_first + _lastFound], entries[_expected - 1]))) {
            return found(turn, _expected);
        }
        if (was.expired()) {
            return gone(turn); // nothing owns it any more, so no entry can be it
        }
        if (!_isIndexed) {
            indexCopies();
        }
        const std::size_t at = isHeldAgain(turn) ? findCopy(turn, entries) : search(turn, entries);
        return at == GONE ? gone(turn) : found(turn, at);
    }

private:
    const std::weak_ptr<const void>& identity(std::size_t turn) const { return walkedIdentities()[_first + turn]; }
    const Copies& copies(std::size_t turn) const { return notedCopies()[_first + turn]; }
    bool isHeldAgain(std::size_t turn) const { return copies(turn).previous != GONE || copies(turn).next != GONE; }

    std::size_t found(std::size_t turn, std::size_t at) {
        _lastFound = turn;
        _expected = at + 1;
        return at;
    }

    /// Forgets who the entry was, which tells that its turn found it gone.
    std::size_t gone(std::size_t turn) {
        walkedIdentities()[_first + turn].reset();
        return GONE;
    }

    /// Where the entry of `turn` stands, from where the walk expects it outwards; for an owner held once.
    template <class Entries>
    std::size_t search(std::size_t turn, const Entries& entries) const {
        const std::weak_ptr<const void>& was = identity(turn);
        if (was.expired()) {
            return GONE;
        }
        const std::size_t size = entries.size();
        const std::size_t expected = std::min(_expected, size);
        if (expected < size && isIt(was, entries[expected])) {
            return expected;
        }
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

    /// The copy that stands for the entry of `turn`, whose owner the walk held more than once at its start. It lies
    /// after the nearest entry of an earlier turn that is held once and still found, and before the nearest such entry
    /// of a later turn: the copies there stand for the turns of this owner between those two, in order, and the
    /// earlier of those turns that found one took the first. So a copy that stands before the entry visited last has
    /// been visited, and when fewer copies are left than turns, the later turns find none.
    template <class Entries>
    std::size_t findCopy(std::size_t turn, const Entries& entries) const {
        std::size_t low = 0;
        std::size_t lowTurn = GONE;
        for (std::size_t earlier = turn; earlier-- > 0;) {
            if (!identity(earlier).expired() && !isHeldAgain(earlier)) {
                if (const std::size_t at = search(earlier, entries); at != GONE) {
                    low = at + 1;
                    lowTurn = earlier;
                    break;
                }
            }
        }
        std::size_t high = entries.size();
        for (std::size_t later = turn + 1; later < _count; ++later) {
            if (!isHeldAgain(later)) {
                if (const std::size_t at = search(later, entries); at != GONE) {
                    high = at;
                    break;
                }
            }
        }
        std::size_t taken = 0;
        for (std::size_t earlier = copies(turn).previous; earlier != GONE && (lowTurn == GONE || earlier > lowTurn);
             earlier = copies(earlier).previous) {
            taken += identity(earlier).expired() ? 0 : 1; // else it found none
        }
        const std::weak_ptr<const void>& was = identity(turn);
        for (std::size_t at = low; at < high; ++at) {
            if (isIt(was, entries[at])) {
                if (taken == 0) {
                    return at;
                }
                --taken;
            }
        }
        return GONE;
    }

    /// Notes beside each entry the copies of its owner, once something has moved in the walk.
    void indexCopies();

    template <class Entry>
    static bool isIt(const std::weak_ptr<const void>& was, const Entry& entry) {
        const auto& is = identityOf(entry);
        return !was.owner_before(is) && !is.owner_before(was);
    }

    std::size_t _first;
    std::size_t _count;
    std::size_t _expected = 0;     // where the next entry is looked for first: just after the one found last
    std::size_t _lastFound = GONE; // the turn of that one
    bool _isIndexed = false;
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
/// The walk knows each entry by who it is, and looks for it first just after the entry found before it, which must
/// still stand where it was, so a visit costs two looks when nothing moved, and a search from that place when
/// something did. An entry that a visit erases while something else still owns it is looked for through the whole
/// list, so a walk whose visits erase k such entries of n costs about k × n looks. Copies of one owner, such as two
/// `Ref`s to one object or a `Callback` copied twice, are told apart by the entries held once around them: a copy
/// that stands before the entry visited last counts as visited, and when some of the copies that nothing tells apart
/// are erased, those left count as the earlier ones. To know them, the walk sorts its notes by owner, once, when
/// something has first moved. A walk allocates nothing, once walks as deep and as long have run. `visit` is given the
/// entry, and where it stands, when it takes both.
template <class Entries, class Visit>
void walk(Entries& entries, Visit&& visit) {
    const ReleaseScope scope;
    detail::WalkedEntries walked(entries);
    for (std::size_t turn = 0; turn < walked.count(); ++turn) {
        const std::size_t at = walked.find(turn, entries);
        if (at == detail::WalkedEntries::GONE) {
            continue;
        }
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
