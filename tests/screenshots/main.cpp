/*
 * Reads the folder and screen from the command line and fills the album group by group. The groups
 * make their pictures through Album::take(), which throws if the game has an uncaught error.
 * Exceptions end in the handler of main(), which returns 1; a wrong number of arguments returns 2.
 */
#include "platform/core/Error.h"
#include "screenshots/Album.h"

#include <iostream>
#include <span>

namespace quorvane {

void Album::take(GameDriver& game, std::string_view name, double seconds) const {
    game.wait(seconds);
    if (!game.uncaughtErrors().empty()) {
        throw platform::Error("Uncaught error: " + game.uncaughtErrors().front());
    }
    const std::filesystem::path file = folder / (std::string(name) + ".png");
    game.saveFrame(file);
    std::cout << file.string() << std::endl;
}

} // namespace quorvane

int main(int argc, char** argv) try {
    const std::span arguments(argv + 1, argv + argc);
    if (arguments.size() != 1 && arguments.size() != 4) {
        std::cerr << "Usage: screenshots FOLDER [WIDTH HEIGHT DPI]\n";
        return 2;
    }
    quorvane::Album album{.folder = arguments[0]};
    if (arguments.size() == 4) {
        // Without these three the album keeps its default screen. Text that is no number makes the
        // conversion throw.
        album.screen = {std::stoi(arguments[1]), std::stoi(arguments[2]), std::stod(arguments[3])};
    }
    std::filesystem::create_directories(album.folder);

    quorvane::photographMenus(album);
    quorvane::photographOnlineBoxes(album);
    quorvane::photographPlay(album);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "screenshots: " << error.what() << '\n';
    return 1;
}
