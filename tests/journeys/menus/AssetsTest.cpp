#include "journeys/menus/MenuJourney.h"
#include "platform/display/texture/AssetManager.h"
#include "quorvane/FrameResource.h"
#include "quorvane/sound/MainSoundManager.h"
#include "support/TestHost.h"

#include <fstream>
#include <regex>
#include <set>

// The start itself fails on a missing skin of the theme or a missing sound file. These tests read the sources
// for the names that would only be missed when a rare box opens or a rare thing happens in a game.

namespace quorvane {

namespace {

/// What the pattern's one group matches in the game's and the framework's sources, on the lines that have `clue`.
std::set<std::string> namesInSources(std::string_view clue, const std::string& pattern, std::string_view except = {}) {
    const std::regex expression(pattern);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORVANE_SOURCE_DIR "/src")) {
        if (!entry.is_regular_file() || entry.path().stem() == except) {
            continue;
        }
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (line.find(clue) == std::string::npos) {
                continue;
            }
            for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match) {
                names.insert(match->str(1));
            }
        }
    }
    return names;
}

} // namespace

TEST_F(MenuJourney, HasEveryPictureThatTheCodeNames) {
    std::set<std::string> layers = namesInSources(".psd/", R"re("(\w+\.psd/[^"]+)")re");
    std::set<std::string> icons =
        namesInSources("(\"", R"re((?:uiTexture|uiIcon|ThemeIcon|IconButton)\("([^"]+)"[,)])re");
    ASSERT_THAT(layers, testing::Contains("keeper.psd/keeper/stand"));
    ASSERT_THAT(icons, testing::Contains("bug"));

    layers.merge(icons);
    for (const std::string& name : layers) {
        EXPECT_NE(FrameResource::manager->get()->texture(name), nullptr) << name;
    }
}

TEST_F(MenuJourney, HasEverySoundThatTheCodePlays) {
    std::set<std::string> names = namesInSources("SFX_", R"(MainSoundManager::(SFX_\w+))", "MainSoundManager");
    ASSERT_THAT(names, testing::Contains("SFX_THUNDER"));
    if (names.erase("SFX_QV_HINT") > 0) {
        names.emplace(MainSoundManager::SFX_QV_HINT); // the one constant that is not spelled as its value
    }

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(MainSoundManager::playEffect(name));
    }
    game.wait(120);
    EXPECT_THAT(game.host().audio().playingNames(), testing::IsEmpty()) << "a file with no readable length never ends";
}

} // namespace quorvane
