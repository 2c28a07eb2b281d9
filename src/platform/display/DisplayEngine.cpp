/*
 * Joins a stage to a viewport: input is mapped from screen to stage, drawing from stage to screen.
 * The constructor makes the engine current and posts the creation of the root, so `root()` is
 * empty until that posted call has run. After `start()`, each `advance` moves touches, handlers
 * and animations on before layout, and `draw` then shows the result.
 */
#include "platform/display/DisplayEngine.h"

#include "platform/core/Global.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/display/input/TouchProcessor.h"
#include "platform/display/render/StatsDisplay.h"
#include "platform/display/texture/TextureSheet.h"
#include "platform/display/tree/Quad.h"
#include "platform/stage/Runtime.h"

namespace platform {

namespace {

// Does not own the engine; its creator must keep it alive.
Global<Ref<DisplayEngine>> currentEngine;
// Shared by all engines, and looked at only when a device is restored.
Global<bool> handlesLostContext{false};

} // namespace

void DisplayEngine::setMultitouchEnabled(bool isEnabled) {
    TouchProcessor::isMultitouchEnabled = isEnabled;
}

void DisplayEngine::setHandleLostContext(bool handles) {
    handlesLostContext = handles;
}

DisplayEngine* DisplayEngine::current() {
    return currentEngine->get();
}

DisplayEngine::DisplayEngine(RootFactory rootFactory, const Rectangle& viewport)
    : _rootFactory(std::move(rootFactory)), _viewport(viewport), _stage(create<Stage>(viewport.width, viewport.height)),
      _touches(std::make_unique<TouchProcessor>(*_stage)) {
    _stage->setColor(runtime().nativeStage().color());
    currentEngine = this;
    // Posted so that the creator can first listen for ROOT_CREATED, and guarded because the engine
    // may be gone by then.
    runtime().post(guarded(this, &DisplayEngine::createRoot));
}

DisplayEngine::~DisplayEngine() = default;

void DisplayEngine::createRoot() {
    _root = _rootFactory();
    // Index 0 puts the root ahead of children that were added to the stage in the meantime.
    _stage->addChildAt(_root, 0);
    dispatchEventWith(ROOT_CREATED, false, _root);
}

void DisplayEngine::start() {
    _isStarted = true;
}

void DisplayEngine::stop() {
    _isStarted = false;
    // Once stopped, `queueTouch` drops input, so the end of a touch that is still down would never
    // arrive.
    cancelTouches();
}

void DisplayEngine::cancelTouches() {
    _touches->cancelAll();
}

std::string DisplayEngine::driverInfo() const {
    return host().renderer().driverInfo();
}

void DisplayEngine::setShowStats(bool shows) {
    // Asking for the present state again keeps the running display and its counts.
    if (shows != showsStats()) {
        _stats = shows ? std::make_unique<StatsDisplay>() : nullptr;
    }
}

Bitmap DisplayEngine::drawToBitmap(double scale) {
    // A picture may be asked for between frames, so layout is brought up to date first.
    dispatchEventWith(VALIDATE);
    // Rounded up so that a partial pixel still fits: 101 points at a scale of 1.5 give 152 pixels.
    const Size size{std::ceil(_stage->stageWidth() * scale), std::ceil(_stage->stageHeight() * scale)};
    Renderer& renderer = host().renderer();
    renderer.beginPicture(toInt32(size.width), toInt32(size.height));
    Painter painter(renderer);
    Quad background(size.width, size.height, _stage->color());
    // The background is already sized in pixels, so the scale is applied to the stage alone.
    painter.paint(background, {});
    painter.paint(*_stage, {.a = scale, .d = scale});
    return renderer.endPicture();
}

void DisplayEngine::advance(double seconds) {
    if (!_isStarted) {
        return;
    }
    _touches->advance(seconds);
    Event enterFrame(Event::ENTER_FRAME, false, seconds);
    _stage->broadcast(enterFrame);
    // Runs after "enterFrame", so an animation that a handler adds there already advances in this
    // frame.
    _clock.advanceTime(seconds);
    // An error in a layout listener is reported here and does not keep the statistics from
    // counting the frame.
    runHandler([this] { dispatchEventWith(VALIDATE); });
    if (_stats) {
        _stats->countFrame(seconds, runtime().drawCalls());
    }
}

void DisplayEngine::draw(Painter& painter) {
    // A stage 320 wide in a viewport 640 wide gives a factor of 2: stage x 10 lands at 20 plus the
    // viewport's x.
    const Matrix toScreen{.a = _viewport.width / _stage->stageWidth(),
                          .d = _viewport.height / _stage->stageHeight(),
                          .tx = _viewport.x,
                          .ty = _viewport.y};
    painter.paint(*_stage, toScreen, _viewport);
    if (_stats) {
        painter.paint(*_stats, toScreen);
    }
}

void DisplayEngine::queueTouch(int id, TouchPhase phase, Point position) {
    if (_isStarted) {
        _touches->queue(id, phase, toStage(position));
    }
}

void DisplayEngine::turnWheel(Point position, Point notches) {
    // There is no target when the engine is stopped or nothing is hit.
    if (DisplayObject* target = _isStarted ? _stage->hitTest(toStage(position)) : nullptr) {
        target->dispatchEvent(WheelEvent(notches));
    }
}

void DisplayEngine::restoreDevice() {
    if (handlesLostContext) {
        TextureSheet::restoreAll();
    }
}

// The inverse of the matrix in `draw`; the two must change together. The viewport's width and
// height must not be zero.
Point DisplayEngine::toStage(Point position) const {
    return {(position.x - _viewport.x) * _stage->stageWidth() / _viewport.width,
            (position.y - _viewport.y) * _stage->stageHeight() / _viewport.height};
}

DisplayEngine& displayEngine() {
    DisplayEngine* engine = DisplayEngine::current();
    if (!engine) {
        throw Error("There is no display engine.");
    }
    return *engine;
}

Stage& currentStage() {
    return displayEngine().stage();
}

} // namespace platform
