/*
 * Goes through a real launch and times it from the start of the process until the title is up. A
 * listener looks for the title in each frame and then ends the loop, and a posted call ends it
 * after 30 seconds at the latest. The check after the loop tells these two ends apart.
 */
#include "desktop/FrameLoop.h"
#include "desktop/GameClaim.h"
#include "measure/DesktopRun.h"
#include "measure/Figures.h"
#include "platform/core/Log.h"
#include "platform/kit/screen/ScreenNavigator.h"
#include "platform/stage/Movie.h"
#include "quorvane/Preloader.h"
#include "quorvane/Test.h"
#include "quorvane/data/EmbeddedAssets.h"

#include <fmt/core.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

namespace quorvane {

namespace {

/// By the kernel's account, so that loading the shared libraries counts too.
double secondsSinceProcessStart() {
    // The start time is the 22nd field, in clock ticks since boot. Each read overwrites the last,
    // so that field is what remains. Counting by blanks relies on the process name, the second
    // field, having none.
    constexpr int START_TIME_FIELD = 22;

    std::ifstream status("/proc/self/stat");
    std::string field;
    for (int number = 0; number < START_TIME_FIELD; ++number) {
        status >> field;
    }
    timespec now{};
    // This clock goes on during suspend, as the kernel's start time does, so the two can be
    // subtracted. At 100 ticks a second, a field of 12345 means 123.45 seconds after boot.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Asked from the first frame on, when the world or its navigator may not exist yet.
bool isTitleOnStage() {
    const morvik::BaseWorld* world = morvik::BaseWorld::CURRENT_WORLD();
    return world && world->navigator() && world->navigator()->activeScreenId() == Test::MAIN_SCREEN;
}

void quitLoop() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

} // namespace

double measureStartup() {
    constexpr double PATIENCE_SECONDS = 30;

    // The steps of the game's own `main`.
    platform::setLogSink([](std::string_view /*line*/) {});
    DesktopRun run;
    desktop::GameClaim claim(desktop::LinkFolder::open(run.folder.path() / "links"), run.folder.path());
    if (!claim.start("")) {
        throw platform::Error("Another game holds the claim.");
    }
    run.host.window().setIcon(run.host.imageCodec().decode(embeddedAsset("icon.png")).value());
    launch();
    const double launchSeconds = secondsSinceProcessStart();

    // The loop still draws the frame in which it is told to quit.
    platform::NativeStage& stage = run.runtime.nativeStage();
    const double splashFrameRate = stage.frameRate();
    stage.addEventListener(platform::Event::ENTER_FRAME, [] {
        if (isTitleOnStage()) {
            quitLoop();
        }
    });
    run.runtime.post(quitLoop, PATIENCE_SECONDS);
    desktop::FrameLoop(run.host, run.runtime, claim.links()).run();
    const double titleSeconds = secondsSinceProcessStart();
    if (!isTitleOnStage()) {
        throw platform::Error("The title did not appear.");
    }

    // The movie is over as its last frame is reached.
    const double splashSeconds =
        (platform::Movie::fromFile(embeddedAsset("splash.movie"))->totalFrames() - 1) / splashFrameRate;
    fmt::print(stderr, "Launched after {:.3f} s and showed the title after {:.3f} s; the splash is {:.3f} s long\n",
               launchSeconds, titleSeconds, splashSeconds);
    // All three are in seconds. With a title after 3.5 s, a splash of 2 s and a minimum time of 1
    // s, 500 ms would remain.
    return 1000 * (titleSeconds - splashSeconds - Preloader::MINIMUM_TIME);
}

} // namespace quorvane
