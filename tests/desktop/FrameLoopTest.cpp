#include "desktop/DesktopHost.h"
#include "desktop/FrameLoop.h"
#include "desktop/Options.h"
#include "desktop/web/AppLinkSocket.h"
#include "platform/stage/Runtime.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, KeepsTheRateDespiteOversleepingAndDoesNotRaceAfterAStall) {
    const FramePacer::Time start(1h);
    FramePacer pacer;
    pacer.nextFrame(start, 50);
    EXPECT_EQ(pacer.nextFrame(start + 3ms, 50), start + 20ms);
    EXPECT_EQ(pacer.nextFrame(start + 29ms, 50), start + 40ms);
    EXPECT_EQ(pacer.nextFrame(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.nextFrame(start + 501ms, 25), start + 540ms);
}

void pushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
    SDL_PushEvent(&event);
}

TEST(FrameLoopTest, RestsWithoutFocusButStillTakesLinksAndTimers) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const platform::TemporaryFolder folder;
    DesktopHost host({.dataFolder = folder.path() / "data"}, {.name = "Test"});
    AppLinkSocket links(folder.path() / "links");
    std::vector<std::string> story;
    platform::Runtime runtime(host);

    runtime.nativeStage().addEventListener(platform::Event::ENTER_FRAME, [&] {
        story.emplace_back(host.audio().isPaused() ? "frame, silent" : "frame");
        if (story.size() == 1) {
            pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        } else {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        }
    });
    runtime.addEventListener(platform::Runtime::DEACTIVATE, [&] {
        story.emplace_back(host.audio().isPaused() ? "deactivate, silent" : "deactivate");
        runtime.post([&] { AppLinkSocket(folder.path() / "links").send("app://back"); }, 0.05);
    });
    runtime.addEventListener(platform::Runtime::INVOKE, [&](const platform::Event& event) {
        story.push_back(event.data().toText());
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    });

    FrameLoop(host, runtime, links).run();
    EXPECT_EQ(story, (std::vector<std::string>{"frame", "deactivate, silent", "app://back", "frame"}));
}

} // namespace
} // namespace desktop
