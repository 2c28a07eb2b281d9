#pragma once

#include "morvik/util/Shuffle.h"

#include <span>
#include <vector>

namespace quorvane {

/// Deals its contents in a random order and only then starts over, so that there are no long streaks or droughts.
template <class T>
class ShuffleBag {
public:
    /// An empty bag is first filled with `contents`.
    T draw(std::span<const T> contents) {
        if (_remaining.empty()) {
            _remaining.assign(contents.begin(), contents.end());
            morvik::Shuffle::toArray(morvik::Shuffle::MODERN_APPROACH, _remaining);
        }
        const T item = _remaining.back();
        _remaining.pop_back();
        return item;
    }

private:
    std::vector<T> _remaining;
};

} // namespace quorvane
