#pragma once

#include "desktop/FramePacer.h"
#include "desktop/input/InputMapper.h"

namespace desktop {

class AppLinkSocket;
class DesktopHost;

/// Feeds a runtime with the window's events and with frames. While the window has no focus or is minimised, the
/// runtime is inactive and the loop mostly sleeps.
class FrameLoop {
public:
    FrameLoop(DesktopHost& host, platform::Runtime& runtime, AppLinkSocket& links);

    /// Until the window is closed or a signal asks to quit. Then it reads no more links and gives them up.
    void run();

private:
    bool isQuitting() const;
    void runFrame();
    void rest();
    void handleEvents();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);

    DesktopHost& _host;
    platform::Runtime& _runtime;
    AppLinkSocket& _links;
    InputMapper _input;
    FramePacer _pacer;
    bool _hasFocus = true; // until told otherwise: without a window manager, nobody tells
    bool _isMinimised = false;
    bool _needsRepaint = false;
    bool _isClosed = false;
};

} // namespace desktop
