/*
 * Runs the pacer on invented times, and the whole frame loop on a headless SDL host with a real
 * link socket in a temporary folder. The loop tests steer from inside: listeners for frames,
 * deactivation and links note what happens and push SDL events that bring on the next step, until
 * a quit event lets run return. What was noted is then compared as a whole, so a frame too many or
 * a lost link shows as a difference.
 */
#include "desktop/DesktopHost.h"
#include "desktop/FrameLoop.h"
#include "desktop/Options.h"
#include "desktop/web/AppLinkSocket.h"
#include "platform/stage/Runtime.h"
#include "support/LinkStarts.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

namespace desktop {
namespace {

using namespace std::chrono_literals;

// At 50 frames a second the step is 20 ms. The call at 29 ms comes 9 ms late and still gets 40 ms,
// because the step counts from the last planned time and not from now. At 500 ms the planned 60 ms
// is long past, so the frame is due at once and the count starts afresh from there: at 25 frames a
// second the step is 40 ms, which gives 540 ms.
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
    // Override priority makes the hint win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const platform::TemporaryFolder folder;
    DesktopHost host({.dataFolder = folder.path() / "data"}, {.name = "Test"});
    AppLinkSocket links(LinkFolder::open(folder.path() / "links"));
    std::vector<std::string> story;
    // Joins when it is destroyed, which comes before the end of `folder`, declared earlier and
    // used by the thread.
    std::jthread secondStart;
    platform::Runtime runtime(host);

    runtime.nativeStage().addEventListener(platform::Event::ENTER_FRAME, [&] {
        story.emplace_back(host.audio().isPaused() ? "frame, silent" : "frame");
        // The first frame takes the focus away; the next one, expected only once the focus is
        // back, ends the loop.
        if (story.size() == 1) {
            pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        } else {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        }
    });
    runtime.addEventListener(platform::Runtime::DEACTIVATE, [&] {
        story.emplace_back(host.audio().isPaused() ? "deactivate, silent" : "deactivate");
        // This timer falls due while the game rests. If it did not fire, no link would come,
        // nothing would bring the focus back and the test would hang.
        runtime.post(
            [&] {
                secondStart =
                    std::jthread([&] { AppLinkSocket(LinkFolder::open(folder.path() / "links")).send("app://back"); });
            },
            0.05);
    });
    runtime.addEventListener(platform::Runtime::INVOKE, [&](const platform::Event& event) {
        story.push_back(event.data().toText());
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    });

    FrameLoop(host, runtime, links).run();
    // The sound has to be paused already when DEACTIVATE is heard, and to be back by the next
    // frame.
    EXPECT_EQ(story, (std::vector<std::string>{"frame", "deactivate, silent", "app://back", "frame"}));
}

/// Picks drivers that need no display or sound card, before a host is made.
struct HeadlessDrivers {
    HeadlessDrivers() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
};

/// A game on the offscreen display, with its link socket.
class RunningGame : private HeadlessDrivers {
public:
    void run() { FrameLoop(host, runtime, links).run(); }

    // Only queues the event, so the listener that calls this still runs to its end.
    static void quit() {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }

    // The order of the members matters: host, links and runtime are built from those before them
    // and torn down in reverse. The private base comes before them all, so the drivers are chosen
    // by the time the host is made.
    const platform::TemporaryFolder folder;
    const std::filesystem::path linkFolder = folder.path() / "links";
    DesktopHost host{{.dataFolder = folder.path() / "data"}, {.name = "Test"}};
    AppLinkSocket links{LinkFolder::open(linkFolder)};
    platform::Runtime runtime{host};
};

TEST(FrameLoopTest, TakesEveryWaitingLinkBeforeTheNextFrame) {
    RunningGame game;
    std::vector<std::string> story;
    game.runtime.nativeStage().addEventListener(platform::Event::ENTER_FRAME, [&] {
        story.emplace_back("frame");
        if (story.size() == 1) {
            // All four are sent within one frame. The second shows that a message that is no link
            // is dropped without holding up those behind it.
            for (const char* message : {"app://one", "no link", "app://two", "app://three"}) {
                sendAsOlderStart(game.linkFolder, message);
            }
        } else {
            RunningGame::quit();
        }
    });
    game.runtime.addEventListener(platform::Runtime::INVOKE,
                                  [&](const platform::Event& event) { story.push_back(event.data().toText()); });

    game.run();
    EXPECT_EQ(story, (std::vector<std::string>{"frame", "app://one", "app://two", "app://three", "frame"}));
}

TEST(FrameLoopTest, SecondStartsWaitForRoomWhileAStalledGameHasAFullQueue) {
    constexpr int LINKS = 40; // several times what the queue holds
    RunningGame game;
    std::vector<std::string> sent;
    std::vector<std::string> received;
    std::array<std::atomic<bool>, LINKS> handedOver{};
    std::vector<std::jthread> secondStarts;
    // Keeps a lost link from hanging the test: after ten seconds the loop ends and the comparison
    // fails.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    game.runtime.nativeStage().addEventListener(platform::Event::ENTER_FRAME, [&] {
        if (!secondStarts.empty()) {
            if (std::ssize(received) == LINKS || std::chrono::steady_clock::now() > deadline) {
                RunningGame::quit();
            }
            return;
        }
        // The list is complete before the first thread starts, since the threads read it by
        // reference and a growing vector would move its strings.
        for (int number = 0; number < LINKS; ++number) {
            sent.push_back("app://link?number=" + std::to_string(number));
        }
        for (std::size_t number = 0; number < sent.size(); ++number) {
            secondStarts.emplace_back([&, number] {
                // An exception that left the thread would end the whole program; caught, it leaves
                // the entry in handedOver false, and the test fails on that.
                try {
                    handedOver.at(number) = AppLinkSocket(LinkFolder::open(game.linkFolder)).send(sent.at(number));
                } catch (const platform::Error&) {
                }
            });
        }
        std::this_thread::sleep_for(300ms); // a long frame, in which the queue fills up
    });
    game.runtime.addEventListener(platform::Runtime::INVOKE,
                                  [&](const platform::Event& event) { received.push_back(event.data().toText()); });

    game.run();
    // Destroying the threads joins them, so each result is in before the flags are read.
    secondStarts.clear();
    EXPECT_TRUE(
        std::ranges::all_of(handedOver, [](const std::atomic<bool>& isHandedOver) { return isHandedOver.load(); }));
    // The threads race, so the order of arrival is open; sorted, the lists still show a link that
    // was lost or came twice.
    std::ranges::sort(received);
    std::ranges::sort(sent);
    EXPECT_EQ(received, sent);
}

} // namespace
} // namespace desktop
