/*
 * Gives tests devices whose results they can arrange beforehand and inspect afterwards, such as
 * numbers from a queue or a seed, and files kept in memory.
 */
#include "support/FakeDevices.h"

#include "platform/core/Error.h"

#include <fmt/core.h>

namespace platform {

double SeededRandom::next() {
    if (!queued.empty()) {
        const double number = queued.front();
        queued.pop_front();
        return number;
    }
    if (fixed) {
        return *fixed;
    }
    // SplitMix64: the same numbers with every standard library.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // Dropping 11 of 64 bits leaves 53, which a double holds exactly. Scaling by 2 to the power of
    // -53 gives a number from 0 up to but not including 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

std::string CountingIds::next() {
    return fmt::format("00000000-0000-4000-8000-{:012X}", ++_count);
}

bool FakeBrowser::open(const std::string& address) {
    if (!isInstalled) {
        return false;
    }
    opened.push_back(address);
    return true;
}

void FakeFileSaver::save(const std::string& offeredName, ByteView bytes) {
    if (fails) {
        throw Error("The disk is full.");
    }
    saved[offeredName].assign(bytes.begin(), bytes.end());
}

} // namespace platform
