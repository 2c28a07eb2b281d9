#pragma once

#include "platform/core/Log.h"
#include "platform/display/DisplayEngine.h"
#include "platform/stage/Runtime.h"
#include "support/TestHost.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A runtime on a test host, with a hand on its clock, its screen and its keys. It needs no test framework;
/// `RuntimeTest` is the fixture made of it.
class TestRuntime {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit TestRuntime(const TestHostOptions& options = {});
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;
    virtual ~TestRuntime();

    /// Ends the run, which resets every `Global`, and begins another on the same host and storage.
    void restart();
    /// Ends the run without beginning another.
    void quit();

    /// Starts a display engine over the whole screen, 160 points to the inch (by default a stage of 360 by 640),
    /// and runs the frame in which its root, by default an empty container, is created.
    Stage& startEngine(DisplayEngine::RootFactory rootFactory = {});

    /// One turn of the host's loop, `seconds` after the last.
    void frame(double seconds = FRAME);
    /// As many frames of about `frameTime` as take exactly `seconds`.
    void step(double seconds, double frameTime = FRAME);
    /// Runs frames until the condition holds; false when it still does not after `timeout` seconds.
    bool stepUntil(const std::function<bool()>& condition, double timeout = 10);

    // Input, at points of the display engine's stage. Each change is followed by a frame.
    void press(Point point, int finger = 0);
    void moveTo(Point point, int finger = 0);
    void release(Point point, int finger = 0);
    void hover(Point point);
    void tap(Point point);
    /// Taps the middle of the object, whatever lies on top of it.
    void tap(const DisplayObject& object);
    void drag(Point from, Point to, double seconds = 0.2);
    void turnWheel(Point point, Point notches);

    void keyDown(unsigned keyCode, KeyboardEvent::Modifiers modifiers = {});
    void keyUp(unsigned keyCode, KeyboardEvent::Modifiers modifiers = {});
    void pressKey(unsigned keyCode, KeyboardEvent::Modifiers modifiers = {});
    void typeText(std::string_view text);

    /// Draws the screen as it stands. These need a host with real graphics.
    Bitmap captureFrame();
    void saveFrame(const std::string& pngFile);

    /// Whether some line of the log contains the text.
    bool hasLogged(std::string_view text) const;
    /// The messages of the errors that no handler caught since this was last asked.
    std::vector<std::string> takeUncaughtErrors();

    /// Also what the host logged as it was made.
    std::vector<std::string> logLines;

private:
    LogSink _formerLogSink; // before the host, which may log as it is made

public:
    TestHost testHost;
    /// Long runs are quicker without.
    bool drawsFrames = true;

private:
    void begin();
    void touch(int finger, TouchPhase phase, Point point);

    std::vector<std::string> _uncaughtErrors;
    std::unique_ptr<Runtime> _runtime;
    std::shared_ptr<DisplayEngine> _engine;
};

} // namespace platform
