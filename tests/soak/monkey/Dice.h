/*
 * Turns one seeded stream of numbers into ranges, whole numbers, chances and picks. All of them go
 * through between(), which draws one number, so adding, dropping or reordering a call changes
 * every later choice of a run with the same seed.
 */
#pragma once

#include "support/FakeDevices.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>

namespace quorvane {

/// Random choices that follow from the seed alone, on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _random(seed) {}

    double between(double low, double high) { return low + (high - low) * _random.next(); }
    // The fraction is cut off: 0.7 of a limit of 4 is 2.8 and gives 2.
    int below(int limit) { return static_cast<int>(between(0, limit)); }
    bool oneIn(int count) { return below(count) == 0; }

    template <class Items>
    decltype(auto) among(Items& items) {
        // The items must not be empty, since an element is returned in any case.
        return *std::next(std::begin(items), below(static_cast<int>(std::size(items))));
    }

    template <class T>
    T oneOf(std::initializer_list<T> items) {
        return among(items);
    }

private:
    platform::SeededRandom _random;
};

} // namespace quorvane
