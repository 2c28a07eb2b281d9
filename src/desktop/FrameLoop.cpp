/*
 * Drives the game from one loop: events are taken first, then either a frame is run or, while the
 * game is inactive, the loop rests. The handlers only record closing, focus, minimising and the
 * need to repaint, and the loop acts on these. Since events are handled before each check for
 * quitting, no further frame is run once the window is closed.
 */
#include "desktop/FrameLoop.h"

#include "desktop/DesktopHost.h"
#include "desktop/system/QuitSignals.h"
#include "desktop/web/AppLinkSocket.h"
#include "platform/stage/Runtime.h"

#include <thread>

namespace desktop {
namespace {

// How long the inactive loop sleeps before it looks after timers, replies, links and signals.
constexpr int IDLE_REST_MS = 250;
// Used while the web side is busy, so that a reply waits about 10 ms at most, not 250.
constexpr int BUSY_REST_MS = 10;

bool isFullscreenKey(const SDL_Keysym& key) {
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0);
}

} // namespace

FrameLoop::FrameLoop(DesktopHost& host, platform::Runtime& runtime, AppLinkSocket& links)
    : _host(host), _runtime(runtime), _links(links), _input(runtime) {}

void FrameLoop::run() {
    _host.window().show();
    for (handleEvents(); !isQuitting(); handleEvents()) {
        if (_runtime.isActive()) {
            runFrame();
        } else {
            rest();
        }
    }
    // Before the slow end, so that a start from now on plays instead of handing its link to a game that is ending.
    _links.giveUp();
}

bool FrameLoop::isQuitting() const {
    return _isClosed || hasQuitSignal();
}

void FrameLoop::runFrame() {
    _runtime.update();
    _runtime.draw();
    // The sleep fills what is left of the frame: at 50 frames a second, 8 ms of work leave about
    // 12. A late frame is due at once and does not sleep.
    std::this_thread::sleep_until(
        _pacer.nextFrame(std::chrono::steady_clock::now(), _runtime.nativeStage().frameRate()));
}

void FrameLoop::rest() {
    _runtime.runPosted();
    // The request is used up even while minimised, when there is nothing to see.
    if (std::exchange(_needsRepaint, false) && !_isMinimised) {
        _runtime.draw();
    }
    // With a null event SDL leaves what arrives in the queue, so the wait ends early and
    // `handleEvents` still finds it.
    SDL_WaitEventTimeout(nullptr, _host.web().isBusy() ? BUSY_REST_MS : IDLE_REST_MS);
}

void FrameLoop::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
    _host.poll();
    if (isQuitting()) {
        return; // a link taken now would be lost
    }
    const std::vector<std::string> links = _links.receive();
    if (!links.empty()) {
        SDL_RaiseWindow(_host.window().get());
    }
    for (const std::string& link : links) {
        if (!link.empty()) { // a start without a link only brings the game forward
            _runtime.invoke(link);
        }
    }
}

void FrameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _isClosed = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        _runtime.restoreDevice();
        _needsRepaint = true;
    } else if (event.type == SDL_KEYDOWN && isFullscreenKey(event.key.keysym)) {
        // Holding the key down would otherwise switch back and forth. The repeats are still kept
        // from the game's input.
        if (event.key.repeat == 0) {
            _host.window().toggleFullscreen();
        }
    } else {
        _input.handle(event, _host.window().size());
        _host.controllers().handle(event);
    }
}

void FrameLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _hasFocus = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        _isMinimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _needsRepaint = true;
        break;
    default:
        break;
    }
    // Both conditions count: a window restored without focus stays paused, and so does one that
    // has focus while minimised.
    const bool isActive = _hasFocus && !_isMinimised;
    _host.audio().setPaused(!isActive);
    _runtime.setActive(isActive);
}

} // namespace desktop
