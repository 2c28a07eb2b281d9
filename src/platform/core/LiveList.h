#pragma once

#include "platform/core/Object.h"
#include "platform/core/ScopedValue.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

/// Visits `entries` in order, as an event dispatch visits its listeners, for a container whose entries run
/// code that may change it. It walks by index over the entries there at the start, and copies each before its
/// code runs (for a callback, a shared owner or a `Ref` that is a count, not an allocation), so that the code
/// may add entries, which wait for the next walk, drop entries from the end or clear them all, and let go of
/// the entry that runs it. An empty entry, and one that is gone by the time the walk reaches it, is passed
/// over. A release scope is open throughout, so that the shared owner of the container may be released too.
///
/// Removing from the middle would shift the entries under the walk: a container that does so is a `LiveList`.
template <class Entries, class Visit>
void walk(Entries& entries, Visit&& visit) {
    const ReleaseScope scope;
    for (std::size_t i = 0, count = entries.size(); i < std::min(count, entries.size()); ++i) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy keeps the entry while its code runs
        if (const auto entry = entries[i]; entry) {
            visit(entry);
        }
    }
}

/// A list that the code of its entries may change anywhere while it is walked. An entry removed during a walk
/// is emptied, so that no walk misses or repeats one, and swept out when the outermost walk ends. Entries keep
/// the order in which they were added; an empty one is never added.
template <class T>
class LiveList {
public:
    /// As they stand: during a walk, a removed entry reads as empty.
    const std::vector<T>& entries() const { return _entries; }

    /// Also sweeps out what has emptied itself, such as a `Ref` whose object is gone, unless a walk is on.
    void add(T entry) {
        sweep();
        if (entry) {
            _entries.push_back(std::move(entry));
        }
    }

    template <class Predicate>
    void removeIf(Predicate matches) {
        const ReleaseScope scope; // an entry may hold the last owner of this list
        for (T& entry : _entries) {
            if (entry && matches(entry)) {
                entry = T();
            }
        }
        sweep();
    }

    void clear() {
        removeIf([](const T&) { return true; });
    }

    /// As `walk` above, and the visits may also remove any entry.
    template <class Visit>
    void walk(Visit&& visit) {
        const ReleaseScope scope;
        {
            const ScopedValue walks(_walks, _walks + 1);
            platform::walk(_entries, visit);
        }
        sweep();
    }

private:
    void sweep() {
        if (_walks == 0) {
            std::erase_if(_entries, [](const T& entry) { return !entry; });
        }
    }

    std::vector<T> _entries;
    int _walks = 0;
};

} // namespace platform
