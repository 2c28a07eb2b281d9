// monkey SEED [trace]
// Prints a line "reached PLACE" for every screen and box that it saw. The same seed does the same things.

#include "desktop/video/Window.h"
#include "soak/monkey/Outing.h"

#include <fmt/core.h>

#include <cstdlib>
#include <span>

int main(int argc, char* argv[]) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 2) {
        fmt::print(stderr, "Usage: monkey SEED [trace]\n");
        return EXIT_FAILURE;
    }
    try {
        // SDL knows touch devices only while its video runs.
        const desktop::Window window("Monkey", {}, desktop::Window::Mode::Offscreen);
        quorvane::Outing outing(static_cast<unsigned>(std::stoul(arguments[1])), arguments.size() > 2);
        outing.run();
        for (const std::string& place : outing.placesReached()) {
            fmt::print("reached {}\n", place);
        }
        fmt::print("actions {}\n", outing.actionCount());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
