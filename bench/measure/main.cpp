// measure KEY
// Measures one figure and prints "KEY VALUE". Each takes a process of its own, so that none colours the next.
#include "measure/Figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

// A key as given on the command line, the function that measures it, and the digits to print after
// the point.
struct Figure {
    std::string_view key;
    double (*measure)();
    int decimals = 0;
};

// A new figure needs only an entry here: the lookup and the list of known keys both read this
// table.
constexpr std::array FIGURES{
    Figure{"sprite_ratio", quorvane::measureSpriteRatio, 2},
    Figure{"draw_calls", quorvane::measureDrawCalls},
    Figure{"realtime_factor", quorvane::measureRealtimeFactor},
    Figure{"quiet_step_allocations", quorvane::measureQuietStepAllocations},
    Figure{"flush_ratio", quorvane::measureFlushRatio, 2},
    Figure{"startup_ms", quorvane::measureStartup},
    Figure{"growth_kb", quorvane::measureHeapGrowth},
};

} // namespace

int main(int argc, char* argv[]) {
    const std::string_view key = argc == 2 ? argv[1] : "";
    const auto* const figure = std::ranges::find(FIGURES, key, &Figure::key);
    if (figure == FIGURES.end()) {
        fmt::print(stderr, "Name one of these figures:\n");
        for (const Figure& known : FIGURES) {
            fmt::print(stderr, "  {}\n", known.key);
        }
        return EXIT_FAILURE;
    }
    try {
        // The figure is measured before anything is printed, so a measurement that throws leaves
        // standard output empty. The precision comes from the last argument: 1.234 with 2 decimals
        // prints as 1.23.
        fmt::print("{} {:.{}f}\n", key, figure->measure(), figure->decimals);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "measure: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
