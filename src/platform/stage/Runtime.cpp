/*
 * Drives one run of the application: the host's loop calls in with frames, input and device
 * changes, and these go on to the native stage and, where there is one, the display engine. Errors
 * that handlers throw reach handleUncaughtError through the sink set in the constructor. Posted
 * calls wait in one list sorted by due time, and update makes those that are due before it
 * advances the frame. While a runtime stands, runtime() and host() find it through one global
 * pointer.
 */
#include "platform/stage/Runtime.h"

#include "platform/core/Callback.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/TimeUnits.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/texture/TextureSheet.h"
#include "platform/host/Clock.h"
#include "platform/host/Random.h"
#include "platform/storage/RecordGroup.h"
#include "platform/tween/TweenLibrary.h"

#include <algorithm>

namespace platform {

namespace {

Runtime* currentRuntime = nullptr;

/// After a longer stall, animations go on from where they were in place of jumping to their end.
constexpr double LONGEST_FRAME_SECONDS = 1;

template <class Action>
void withEngine(Action action) {
    if (DisplayEngine* engine = DisplayEngine::current()) {
        runHandler([&] { action(*engine); });
    }
}

} // namespace

Runtime::Runtime(Host& host)
    : _host(host), _nativeStage(create<NativeStage>(host.screen())), _painter(host.renderer()),
      _lastFrameTime(host.clock().milliseconds()) {
    // Throwing here skips this destructor, so the runtime already running stays the current one.
    if (currentRuntime) {
        throw Error("A runtime is already running.");
    }
    currentRuntime = this;
    setUncaughtErrorSink([this](const std::string& message) { handleUncaughtError(message); });
}

Runtime::~Runtime() {
    // Listeners hear this while everything still works, and what they change is still saved by the
    // flush, which must come before resetAll drops the open groups.
    announce(EXITING);
    RecordGroup::flushPending();
    {
        // The block closes the scope while runtime() and the error sink still stand, for code that
        // runs as objects go.
        const ReleaseScope scope;
        removeEventListeners();
        _posted.clear();
        _nativeStage.reset();
        GlobalBase::resetAll();
    }
    setUncaughtErrorSink(nullptr);
    currentRuntime = nullptr;
}

void Runtime::post(Callback<void()> function, double delay) {
    // A delay of 0, a negative one or NaN means due at once, though the call still waits for
    // runPosted.
    const double dueTime = _host.clock().milliseconds() + (delay > 0 ? delay * MILLISECONDS_PER_SECOND : 0);
    _posted.insert(firstDueAfter(dueTime), {dueTime, std::move(function)});
}

std::vector<Runtime::PostedCall>::iterator Runtime::firstDueAfter(double time) {
    // Equal times count as before, so calls due together run in posting order: among 10, 20, 20,
    // 30, a new 20 goes in front of 30.
    return std::partition_point(_posted.begin(), _posted.end(),
                                [time](const PostedCall& call) { return call.dueTime <= time; });
}

void Runtime::runPosted() {
    const ReleaseScope scope;
    // What these calls post lands behind them, and waits for the next turn.
    for (auto due = firstDueAfter(_host.clock().milliseconds()) - _posted.begin(); due > 0; --due) {
        // Taken out of the list before it runs, as the function may post and so move the vector's
        // elements.
        const Callback<void()> function = std::move(_posted.front().function);
        _posted.erase(_posted.begin());
        runHandler(function);
    }
}

void Runtime::update() {
    const ReleaseScope scope;
    runPosted();
    const double now = _host.clock().milliseconds();
    // 16 ms since the last frame give 0.016 s; 5000 ms are cut to 1 s.
    const double seconds =
        std::min((now - std::exchange(_lastFrameTime, now)) / MILLISECONDS_PER_SECOND, LONGEST_FRAME_SECONDS);

    Event enterFrame(Event::ENTER_FRAME, false, seconds);
    _nativeStage->broadcast(enterFrame);
    runHandler([seconds] { TweenLibrary::instance().tick(seconds); });
    withEngine([seconds](DisplayEngine& engine) { engine.advance(seconds); });
}

void Runtime::draw() {
    const ReleaseScope scope;
    const DisplayEngine* current = DisplayEngine::current();
    _host.renderer().beginFrame(current ? current->stage().color() : _nativeStage->color());
    withEngine([this](DisplayEngine& engine) { engine.draw(_painter); });
    runHandler([this] { _painter.paint(*_nativeStage, {}); });
    _host.renderer().endFrame();
    _drawCalls = _painter.takeDrawCalls();
}

void Runtime::setActive(bool isActive) {
    const ReleaseScope scope;
    if (isActive != _isActive) {
        _isActive = isActive;
        // Starts the frame clock afresh, so the time away does not count as part of the next
        // frame.
        _lastFrameTime = _host.clock().milliseconds();
        announce(isActive ? ACTIVATE : DEACTIVATE);
        if (!isActive) {
            // Comes after the event, so that what its listeners changed is saved as well.
            RecordGroup::flushPending();
        }
    }
}

void Runtime::resize(Size size) {
    const ReleaseScope scope;
    _nativeStage->setStageWidth(size.width);
    _nativeStage->setStageHeight(size.height);
    const Value data = Value::Map{{"width", size.width}, {"height", size.height}};
    runHandler([&] { _nativeStage->dispatchEventWith(Event::RESIZE, false, data); });
    withEngine([&](DisplayEngine& engine) { engine.stage().dispatchEventWith(Event::RESIZE, false, data); });
}

void Runtime::touch(int id, TouchPhase phase, Point position) {
    const ReleaseScope scope;
    withEngine([&](DisplayEngine& engine) { engine.queueTouch(id, phase, position); });
}

void Runtime::wheel(Point position, Point notches) {
    const ReleaseScope scope;
    withEngine([&](DisplayEngine& engine) { engine.turnWheel(position, notches); });
}

void Runtime::key(KeyboardEvent event) {
    const ReleaseScope scope;
    broadcast(event);
}

void Runtime::text(std::string_view text) {
    const ReleaseScope scope;
    TextEvent event(text);
    broadcast(event);
}

void Runtime::invoke(const std::string& link) {
    const ReleaseScope scope;
    announce(INVOKE, link);
}

void Runtime::restoreDevice() {
    const ReleaseScope scope;
    if (DisplayEngine::current()) {
        withEngine([](DisplayEngine& engine) { engine.restoreDevice(); });
    } else {
        TextureSheet::restoreAll(); // the start-up movies
    }
}

void Runtime::announce(std::string_view type, Value data) {
    runHandler([&] { dispatchEventWith(type, false, std::move(data)); });
}

void Runtime::broadcast(Event& event) {
    _nativeStage->broadcast(event);
    withEngine([&event](DisplayEngine& engine) {
        // An engine that is not started gets no broadcast; the native stage gets it either way.
        if (engine.isStarted()) {
            engine.stage().broadcast(event);
        }
    });
}

void Runtime::handleUncaughtError(const std::string& message) {
    if (hasEventListener(UNCAUGHT_ERROR)) {
        dispatchEventWith(UNCAUGHT_ERROR, false, message);
    } else {
        logLine("Uncaught error:", message);
    }
}

Runtime& runtime() {
    if (!currentRuntime) {
        throw Error("No runtime is running.");
    }
    return *currentRuntime;
}

Host& host() {
    return runtime().host();
}

double randomNumber() {
    return host().random().next();
}

} // namespace platform
