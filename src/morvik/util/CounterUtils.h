#pragma once

#include <cstdint>

namespace morvik {

/// A running id. It wraps round to 0.
class CounterUtils {
public:
    constexpr explicit CounterUtils(std::uint32_t numPhase = 1, std::uint32_t startFrom = 1)
        : _lastId(startFrom), _numPhase(numPhase) {}

    constexpr std::uint32_t numPhase() const { return _numPhase; }

    constexpr std::uint32_t newUID() { return _lastId++; }

    /// The next id, modulo the number of phases.
    constexpr std::uint32_t newPhaseID() {
        const std::uint32_t id = newUID();
        return _numPhase == 0 ? 0 : id % _numPhase;
    }

private:
    std::uint32_t _lastId;
    std::uint32_t _numPhase;
};

} // namespace morvik
