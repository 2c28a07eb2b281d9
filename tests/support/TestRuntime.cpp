/*
 * Drives a runtime by hand, so that time passes only when a test asks for a frame. Each input
 * method hands its event to the runtime and then runs one frame, in which the clock moves, the
 * host is polled and the runtime updates and perhaps draws. Touch and wheel points pass through
 * `stageToScreen`, which reads the current engine and stage, so `startEngine` has to come before
 * them. `quit` and `begin` replace the runtime, while the host, its clock and the collected log
 * lines stay.
 */
#include "support/TestRuntime.h"

#include "support/Pictures.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Scales by the viewport over the stage: with a viewport 1080 wide at x 0 and a stage 360 wide, x
// 90 becomes 270.
Point stageToScreen(Point point) {
    const Rectangle& viewport = displayEngine().viewport();
    return {viewport.x + point.x * viewport.width / currentStage().stageWidth(),
            viewport.y + point.y * viewport.height / currentStage().stageHeight()};
}

// Rounds to whole frames but gives at least one: 0.2 seconds at 60 frames a second are 12, and 0
// seconds are still 1.
int frameCount(double seconds, double frameTime) {
    return std::max(1, static_cast<int>(std::round(seconds / frameTime)));
}

} // namespace

// Members are made in the order of their declaration: `logLines` exists before the sink that fills
// it, and the sink is set before the host is made.
TestRuntime::TestRuntime(const TestHostOptions& options)
    : _formerLogSink(setLogSink([this](std::string_view line) { logLines.emplace_back(line); })), testHost(options) {
    begin();
}

TestRuntime::~TestRuntime() {
    // The run ends while the sink is still in place, so what it logs on its way out is kept. Only
    // then does the former sink return.
    quit();
    setLogSink(std::move(_formerLogSink));
}

void TestRuntime::restart() {
    quit();
    begin();
}

void TestRuntime::quit() {
    // The engine is let go first, while the runtime it was started in still exists.
    _engine.reset();
    _runtime.reset();
}

void TestRuntime::begin() {
    setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    _runtime = std::make_unique<Runtime>(testHost);
    _runtime->addEventListener(Runtime::UNCAUGHT_ERROR,
                               [this](const Event& event) { _uncaughtErrors.push_back(event.data().toText()); });
}

Stage& TestRuntime::startEngine(DisplayEngine::RootFactory rootFactory) {
    constexpr double POINTS_PER_INCH = 160;

    if (!rootFactory) {
        rootFactory = [] { return create<Container>(); };
    }
    const ReleaseScope scope; // an entry, as each call of the host's loop is
    const ScreenMetrics screen = testHost.screen();
    const Rectangle viewport{0, 0, static_cast<double>(screen.width), static_cast<double>(screen.height)};
    _engine = create<DisplayEngine>(std::move(rootFactory), viewport);
    // Pixels become points by the screen's density: 1080 pixels at 480 dpi are 1080 * 160 / 480 =
    // 360 points.
    _engine->stage().setStageWidth(viewport.width * POINTS_PER_INCH / screen.dpi);
    _engine->stage().setStageHeight(viewport.height * POINTS_PER_INCH / screen.dpi);
    _engine->start();
    frame(0);
    return _engine->stage();
}

void TestRuntime::frame(double seconds) {
    // The clock moves before the poll, so sounds that end by the new time are completed before the
    // update that should notice them.
    testHost.clock().advance(seconds);
    testHost.poll();
    // An inactive runtime neither updates nor draws; it only runs the work posted to it.
    if (!_runtime->isActive()) {
        _runtime->runPosted();
        return;
    }
    _runtime->update();
    if (drawsFrames) {
        _runtime->draw();
    }
}

void TestRuntime::step(double seconds, double frameTime) {
    const double endTime = testHost.clock().milliseconds() + seconds * 1000;
    for (int left = frameCount(seconds, frameTime); left > 0; --left) {
        // Each frame takes an equal share of the time still left, so rounding does not add up and
        // the last frame lands on `endTime`. A step of 0.04 seconds is two frames of 0.02, not two
        // of 1/60.
        frame((endTime - testHost.clock().milliseconds()) / 1000 / left);
    }
}

bool TestRuntime::stepUntil(const std::function<bool()>& condition, double timeout) {
    // The condition is tested before the first frame and once more after the last. A timeout of 10
    // seconds allows 600 frames.
    for (int left = frameCount(timeout, FRAME); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        frame();
    }
    return true;
}

void TestRuntime::press(Point point, int finger) {
    touch(finger, TouchPhase::Began, point);
}

void TestRuntime::moveTo(Point point, int finger) {
    touch(finger, TouchPhase::Moved, point);
}

void TestRuntime::release(Point point, int finger) {
    touch(finger, TouchPhase::Ended, point);
}

void TestRuntime::hover(Point point) {
    touch(0, TouchPhase::Hover, point);
}

void TestRuntime::tap(Point point) {
    press(point);
    release(point);
}

void TestRuntime::tap(const DisplayObject& object) {
    tap(object.boundsIn(&currentStage()).center());
}

void TestRuntime::drag(Point from, Point to, double seconds) {
    press(from);
    const int moves = frameCount(seconds, FRAME);
    // The moves are evenly spaced and the last one reaches `to`, so the release adds no jump. The
    // default 0.2 seconds make 12 moves, or 14 frames with the press and the release.
    for (int move = 1; move <= moves; ++move) {
        moveTo(from + (to - from) * (static_cast<double>(move) / moves));
    }
    release(to);
}

void TestRuntime::turnWheel(Point point, Point notches) {
    _runtime->wheel(stageToScreen(point), notches);
    frame();
}

void TestRuntime::touch(int finger, TouchPhase phase, Point point) {
    _runtime->touch(finger, phase, stageToScreen(point));
    frame();
}

void TestRuntime::keyDown(unsigned keyCode, KeyboardEvent::Modifiers modifiers) {
    _runtime->key({KeyboardEvent::KEY_DOWN, keyCode, modifiers});
    frame();
}

void TestRuntime::keyUp(unsigned keyCode, KeyboardEvent::Modifiers modifiers) {
    _runtime->key({KeyboardEvent::KEY_UP, keyCode, modifiers});
    frame();
}

void TestRuntime::pressKey(unsigned keyCode, KeyboardEvent::Modifiers modifiers) {
    keyDown(keyCode, modifiers);
    keyUp(keyCode, modifiers);
}

void TestRuntime::typeText(std::string_view text) {
    _runtime->text(text);
    frame();
}

Bitmap TestRuntime::captureFrame() {
    // Only draws: no update runs and the clock stands still, so a capture does not move the test
    // on.
    return testHost.renderer().capture([this] { _runtime->draw(); });
}

void TestRuntime::saveFrame(const std::string& pngFile) {
    savePng(captureFrame(), pngFile);
}

bool TestRuntime::hasLogged(std::string_view text) const {
    return std::ranges::any_of(logLines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> TestRuntime::takeUncaughtErrors() {
    // The exchange leaves the list empty, so each error is handed out once. Errors from before a
    // restart stay until they are taken.
    return std::exchange(_uncaughtErrors, {});
}

} // namespace platform
