#pragma once

#include "platform/core/Callback.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/input/InputEvents.h"
#include "platform/display/render/Painter.h"
#include "platform/host/Host.h"
#include "platform/stage/NativeStage.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One run of the application on a host. The host's loop feeds it input and frames; the application hears
/// its events. There is one at a time, and when it ends every `Global` is reset.
class Runtime : public EventDispatcher {
public:
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    /// The application was asked to open a link, which is the event's data.
    static constexpr std::string_view INVOKE = "invoke";
    /// The last event of a run.
    static constexpr std::string_view EXITING = "exiting";
    /// A handler threw; the event's data is the message.
    static constexpr std::string_view UNCAUGHT_ERROR = "uncaughtError";

    explicit Runtime(Host& host);
    ~Runtime() override;

    Host& host() const { return _host; }
    NativeStage& nativeStage() const { return *_nativeStage; }
    bool isActive() const { return _isActive; }

    /// Calls `function` in a later turn of the loop, once `delay` seconds of real time have passed.
    /// Wrap a function that uses an object in `guarded`.
    void post(Callback<void()> function, double delay = 0);

    // For the host's loop. None of these throws. Positions are in screen pixels. Each opens a release scope for
    // the whole of its call, so what the application releases meanwhile keeps its memory until it returns.

    /// Makes the posted calls that are due. The loop calls this also while it is inactive and draws no frames.
    void runPosted();
    /// The posted calls, and then one frame of the native stage, the tweens and the display engine.
    void update();
    void draw();
    /// Of the last frame drawn.
    int drawCalls() const { return _drawCalls; }

    void setActive(bool isActive);
    /// For a host whose screen changes its size; one that letterboxes a fixed screen has nothing to report. Both
    /// stages dispatch "resize", with the new "width" and "height" as the data.
    void resize(Size size);
    void touch(int id, TouchPhase phase, Point position);
    void wheel(Point position, Point notches);
    void key(KeyboardEvent event);
    void text(std::string_view text);
    void invoke(const std::string& link);
    /// The graphics device lost its textures and is back.
    void restoreDevice();

private:
    struct PostedCall {
        double dueTime; // milliseconds
        Callback<void()> function;
    };

    std::vector<PostedCall>::iterator firstDueAfter(double time);
    void announce(std::string_view type, Value data = {});
    void broadcast(Event& event);
    void handleUncaughtError(const std::string& message);

    Host& _host;
    std::shared_ptr<NativeStage> _nativeStage;
    Painter _painter;
    std::vector<PostedCall> _posted; // by due time
    double _lastFrameTime;
    int _drawCalls = 0;
    bool _isActive = true;
};

/// The running application; an error when there is none.
Runtime& runtime();

} // namespace platform
