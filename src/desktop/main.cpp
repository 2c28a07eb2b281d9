#include "desktop/DesktopHost.h"
#include "desktop/FailureBox.h"
#include "desktop/FrameLoop.h"
#include "desktop/GameClaim.h"
#include "desktop/HeldLog.h"
#include "desktop/Options.h"
#include "desktop/storage/Files.h"
#include "desktop/system/QuitSignals.h"
#include "desktop/web/AppLinkSocket.h"
#include "platform/core/Log.h"
#include "platform/stage/Runtime.h"
#include "quorvane/Launch.h"
#include "quorvane/Test.h"
#include "quorvane/data/EmbeddedAssets.h"
#include "quorvane/data/ServiceSettings.h"

#include <cstdlib>
#include <iostream>

namespace {

quorvane::ServiceSettings readServiceSettings(const std::filesystem::path& file) {
    try {
        return file.empty() ? quorvane::ServiceSettings()
                            : quorvane::ServiceSettings::parse(desktop::readTextFile(file));
    } catch (const platform::Error& error) {
        throw platform::Error(file.string() + ": " + error.what());
    }
}

void play(const desktop::Options& options, desktop::GameClaim& claim, desktop::HeldLog& log) {
    const quorvane::ServiceSettings services = readServiceSettings(options.servicesFile);
    // Only once the host is up: until then a quit signal ends the start at once, wherever it waits, and the records
    // survive that.
    desktop::DesktopHost host(options, claim.takeDataFolder(), quorvane::appDescriptor());
    desktop::catchQuitSignals();
    if (const auto icon = host.imageCodec().decode(quorvane::embeddedAsset("icon.png"))) {
        host.window().setIcon(*icon);
    }

    platform::Runtime runtime(host);
    services.install();
    quorvane::launch();
    if (!options.link.empty()) {
        runtime.invoke(options.link);
    }
    log.release(); // it plays
    desktop::FrameLoop(host, runtime, claim.links()).run();
}

/// The game's own letters, for a failure that the desktop's box cannot show.
desktop::Lettering::Source gameLetters() {
    using quorvane::Test;
    return {.atlasPicture = quorvane::embeddedAsset(Test::ATLAS_IMAGE),
            .atlasXml = platform::asText(quorvane::embeddedAsset(Test::ATLAS_XML)),
            .region = Test::FontClass::ATLAS_FONT_NAME,
            .fontXml = platform::asText(Test::FontClass::ATLAS_FONT_XML())};
}

} // namespace

int main(int argc, char* argv[]) {
    desktop::HeldLog log([](std::string_view line) { std::cerr << line << '\n'; });
    try {
        const desktop::Options options = desktop::parseOptions({argv, static_cast<std::size_t>(argc)});
        if (!options.textToPrint.empty()) {
            std::cout << options.textToPrint;
            return EXIT_SUCCESS;
        }
        // Claimed before anything slow, so that a start a moment after this one finds it and hands its link over, or
        // only brings it forward. Held until the records are closed.
        desktop::GameClaim claim(desktop::LinkFolder::find(std::getenv("XDG_RUNTIME_DIR"), "/tmp"), options.dataFolder);
        if (claim.start(options.link)) {
            play(options, claim, log);
        } else {
            log.release(); // it handed its link over, or found the game running, and says so
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log.drop(); // a start that fails says only why
        std::cerr << "quorvane: " << error.what() << '\n';
        desktop::showFailure(error.what(), gameLetters());
        return EXIT_FAILURE;
    }
}
