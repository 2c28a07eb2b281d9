/*
 * Builds and runs the single world of the application: it sets up the native stage, creates the
 * display engine, picks the screen density and pauses the engine while the application is
 * inactive. The constructor claims the place of current world, and a start by any other world does
 * nothing. The navigator arrives only with the engine's root-created event, so screens can be
 * added or shown only after that. Later resizes fit the viewport again from the size that the
 * designer took at the start.
 */
#include "morvik/world/BaseWorld.h"

#include "morvik/display/screens/BaseScreen.h"
#include "morvik/util/device/DeviceUtils.h"
#include "morvik/util/device/SnapShot.h"
#include "morvik/world/BaseScreenNavigator.h"
#include "morvik/world/frames/BasePreloader.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/DisplayEngine.h"
#include "platform/host/FileSaver.h"
#include "platform/host/ImageCodec.h"
#include "platform/kit/core/Tablet.h"
#include "platform/stage/Runtime.h"

#include <algorithm>
#include <utility>

namespace morvik {
namespace {

/// At this resolution a stage point is one pixel.
constexpr double REFERENCE_DPI = 160;
// Densities are multiples of this step, which is also the smallest density allowed.
constexpr double DENSITY_STEP = 0.5;
constexpr int SNAPSHOT_QUALITY = 100;

platform::Global<platform::Ref<BaseWorld>> currentWorld;
platform::Global<double> screenDensity{1};

// Rounds to the nearest half: 320 dpi gives 2, and 420 dpi gives 2.625, which becomes 2.5. At 30
// dpi the rounding gives 0, and the lower bound lifts it to 0.5, so the stage size is never
// divided by zero on its account.
double densityOfDpi(double dpi) {
    return std::max(DENSITY_STEP, platform::roundHalfUp(dpi / REFERENCE_DPI / DENSITY_STEP) * DENSITY_STEP);
}

} // namespace

double BaseWorld::SCREEN_DENSITY() {
    return *screenDensity;
}

BaseWorld* BaseWorld::CURRENT_WORLD() {
    return currentWorld->get();
}

void BaseWorld::saveSnapShot(const platform::KeyboardEvent* event) {
    // Without an event the snapshot is taken unconditionally; with one, only for the chosen key.
    if (event && event->keyCode() != *KEYCODE_FOR_SNAPSHOT) {
        return;
    }
    try {
        const platform::Bitmap picture = getSnapShot(platform::displayEngine().contentScaleFactor());
        platform::Host& host = platform::host();
        host.fileSaver().save("screenshot.jpg", host.imageCodec().encodeJpeg(picture, SNAPSHOT_QUALITY));
    } catch (const platform::Error& error) {
        // A platform error while drawing, encoding or saving ends in the log and does not reach
        // the caller.
        platform::logLine("[WARNING] No snapshot was saved:", error.what());
    }
}

BaseWorld::BaseWorld(platform::NativeStage& rootStage, std::string_view aspectRatio, bool autoOrients,
                     IWorldListener* listener)
    : _rootStage(&rootStage) {
    platform::DisplayEngine::setHandleLostContext(true);
    // A second world keeps its root stage but gets no listener and does not become current, which
    // is what makes its start return early.
    if (CURRENT_WORLD()) {
        platform::logLine("[WARNING] Cannot build more than 1 world.");
        return;
    }
    currentWorld = this;
    // An empty aspect ratio leaves the orientation settings and the landscape flag as they were.
    if (!aspectRatio.empty()) {
        rootStage.settings.autoOrients = autoOrients;
        rootStage.settings.aspectRatio = aspectRatio;
        DeviceUtils::isLandScape = aspectRatio == "landscape";
    }
    _listener = listener;
}

void BaseWorld::start(NavigatorFactory navigatorFactory, bool isMultiResolution, int antiAliasing) {
    int width = rootStage().fullScreenWidth();
    int height = rootStage().fullScreenHeight();
    // On a rotated world the full-screen sides are exchanged, so 720 x 1280 starts as 1280 x 720.
    if (_isRotated) {
        std::swap(width, height);
    }
    // The default navigator plays the screens' hide and show animations around a switch.
    if (!navigatorFactory) {
        navigatorFactory = [] { return platform::create<BaseScreenNavigator>(); };
    }
    startWithSize(std::move(navigatorFactory), width, height, isMultiResolution, antiAliasing);
}

platform::NativeStage& BaseWorld::rootStage() const {
    return *_rootStage;
}

void BaseWorld::startWithSize(NavigatorFactory navigatorFactory, double stageWidth, double stageHeight,
                              bool isMultiResolution, int antiAliasing) {
    if (CURRENT_WORLD() != this) {
        return;
    }
    // The listener hears of the start and is hooked up to uncaught errors before anything is
    // built, so that errors during creation can reach it too.
    if (_listener) {
        _listener->onWorldCreationStart();
        platform::runtime().addEventListener(platform::Runtime::UNCAUGHT_ERROR, this,
                                             [this](platform::Event& event) { _listener->catchErrorHandler(event); });
    }
    initialize();
    platform::logLine("[Morvik] Starting world creation...");

    const platform::Rectangle viewport{0, 0, stageWidth, stageHeight};
    _engine = platform::create<platform::DisplayEngine>(std::move(navigatorFactory), viewport);
    _engine->setAntiAliasing(antiAliasing);
    // Subscribed before the engine starts below, so that the event which delivers the navigator
    // cannot be missed.
    _engine->addEventListener(platform::DisplayEngine::ROOT_CREATED, this, &BaseWorld::creationCompleteHandler);
    listenForResize();

    const bool isTablet = platform::isTablet(platform::host().screen());
    // The stage gets its scaled size before the engine starts.
    applyDensity(isMultiResolution, isTablet);
    startEngineHandler();
    // The designer takes the viewport in unscaled units, before any division by density;
    // `fitViewport` works from its content size.
    _designer = GUIDesigner(viewport);
    logResolution(isTablet);
}

void BaseWorld::initialize() {
    platform::logLine("[Morvik] Initualizing world properties...");
    initStageProperties();
}

void BaseWorld::initStageProperties() {
    platform::NativeStage::Settings& settings = rootStage().settings;
    if (settings.colorCorrectionSupport != "unsupported") {
        settings.colorCorrection = "on";
    }
}

void BaseWorld::initEngineProperties() {
    platform::DisplayEngine::setMultitouchEnabled(true);
    platform::DisplayEngine::setHandleLostContext(true);
}

// With multi-resolution, a phone of 1080 x 1920 at 320 dpi has density 2 and a stage of 540 x 960.
// A tablet's density is multiplied further, which makes the stage smaller in points and its
// contents larger. Without multi-resolution the stage keeps its size.
void BaseWorld::applyDensity(bool isMultiResolution, bool isTablet) {
    if (!isMultiResolution) {
        screenDensity = *TABLET_DENSITY_MULTIPLIER;
        return;
    }
    screenDensity = densityOfDpi(platform::host().screen().dpi) * (isTablet ? *TABLET_DENSITY_MULTIPLIER : 1);
    platform::Stage& stage = _engine->stage();
    // Both sides are divided by the same density, which keeps the proportions of the stage. The
    // viewport is not changed here.
    stage.setStageWidth(stage.stageWidth() / SCREEN_DENSITY());
    stage.setStageHeight(stage.stageHeight() / SCREEN_DENSITY());
}

void BaseWorld::logResolution(bool isTablet) const {
    const platform::Stage& stage = _engine->stage();
    const std::string tabletNote =
        isTablet ? "and on a tablet with multiplier:" + platform::numberToText(*TABLET_DENSITY_MULTIPLIER) : "";
    platform::logLine("[Morvik] Build a new world. With resolution", stage.stageWidth(), "x", stage.stageHeight(),
                      ", screen density:", SCREEN_DENSITY(), ", anti-aliasing:", _engine->antiAliasing(),
                      tabletNote + ".");
}

void BaseWorld::creationCompleteHandler(platform::Event& event) {
    // Stored before the listener is called, so that the listener can already add and show screens
    // from its completion callback.
    _navigator = event.data().object<platform::ScreenNavigator>();
    if (_listener) {
        _listener->onWorldCreationCompleted();
    }
    check3DRenderMode();
    platform::logLine("[Morvik] World creation completed...");
}

void BaseWorld::check3DRenderMode() const {
    const bool isSoftware = platform::toLowerCase(_engine->driverInfo()).find("software") != std::string::npos;
    platform::logLine("[Morvik] Hardware Accelerated:", isSoftware ? "Off." : "On.",
                      "FrameRate:", rootStage().frameRate());
}

// This handler and `stopEngineHandler` take turns: each removes its own subscription and adds the
// other's, so the engine gets one stop for each deactivation and one start for each return.
void BaseWorld::startEngineHandler() {
    platform::runtime().removeEventListener(platform::Runtime::ACTIVATE, this, &BaseWorld::startEngineHandler);
    _engine->start();
    platform::runtime().addEventListener(platform::Runtime::DEACTIVATE, this, &BaseWorld::stopEngineHandler);
}

void BaseWorld::stopEngineHandler() {
    platform::runtime().removeEventListener(platform::Runtime::DEACTIVATE, this, &BaseWorld::stopEngineHandler);
    _engine->stop();
    platform::runtime().addEventListener(platform::Runtime::ACTIVATE, this, &BaseWorld::startEngineHandler);
}

void BaseWorld::setSupportResize(bool isSupported) {
    _isSupportResize = isSupported;
    // Before the start there is no stage to listen to. The flag is kept, and `startWithSize`
    // applies it once the engine exists.
    if (_engine) {
        listenForResize();
    }
}

void BaseWorld::listenForResize() {
    if (_isSupportResize) {
        _engine->stage().addEventListener(platform::Event::RESIZE, this, &BaseWorld::resizeHandler);
    } else {
        _engine->stage().removeEventListener(platform::Event::RESIZE, this, &BaseWorld::resizeHandler);
    }
}

// Fits the viewport on demand to the present size of the native stage, whether or not resize
// events are listened to.
void BaseWorld::resizeStage() {
    fitViewport({rootStage().stageWidth(), rootStage().stageHeight()});
}

void BaseWorld::resizeHandler(platform::Event& event) {
    // A side that the event does not give is taken from the native stage.
    fitViewport({platform::givenOr(event.data()["width"].toNumber(), rootStage().stageWidth()),
                 platform::givenOr(event.data()["height"].toNumber(), rootStage().stageHeight())});
}

void BaseWorld::fitViewport(platform::Size room) {
    if (!_engine) {
        return;
    }
    // The fit starts from the designer's content size each time, not from the last viewport, so
    // repeated resizes do not build on each other's results.
    const platform::Rectangle firstViewport{0, 0, _designer.content().width, _designer.content().height};
    const platform::Rectangle viewport =
        _designer.fit(GUIDesigner::CURRENT_SCREEN, firstViewport, room.width, room.height, false);
    _engine->setViewport(viewport);
    // The native stage takes the fitted size, which may differ from the room that was offered.
    rootStage().setStageWidth(viewport.width);
    rootStage().setStageHeight(viewport.height);
}

void BaseWorld::showStats() {
    if (!_engine) {
        platform::logLine("[WARNING] Build a world before showing stats.");
    } else if (_engine->root()) {
        // When the root did not exist yet, the branch below subscribed this same method to its
        // creation. The second run drops that subscription and shows the stats.
        _engine->removeEventListener(platform::DisplayEngine::ROOT_CREATED, this, &BaseWorld::showStats);
        _engine->setShowStats(true);
    } else {
        _engine->addEventListener(platform::DisplayEngine::ROOT_CREATED, this, &BaseWorld::showStats);
    }
}

// Needs the navigator, so it may be called only once the world's creation is complete.
void BaseWorld::addScreen(const IBaseScreen& screen) {
    _navigator->addScreen(screen.screenName(), screen.navigatorItem());
}

void BaseWorld::showScreen(const IBaseScreen& screen) {
    // The preloader is taken out of the field before it is told, so it hears of completion once,
    // at the first screen shown, even if its callback shows a screen itself.
    if (const auto preloader = std::exchange(_preloader, nullptr)) {
        preloader->onPreloadComplete();
    }
    _navigator->showScreen(screen.screenName());
}

void BaseWorld::transitScreen(IBaseScreen& fromScreen, platform::EventDispatcher& button, const IBaseScreen& toScreen) {
    fromScreen.transitScreenWhen(button, toScreen);
}

// A null button leaves out its direction, so one call can set up a one-way or a two-way link.
void BaseWorld::transitBetweenScreens(IBaseScreen& fromScreen, platform::EventDispatcher* nextButton,
                                      IBaseScreen& toScreen, platform::EventDispatcher* backButton) {
    if (nextButton) {
        transitScreen(fromScreen, *nextButton, toScreen);
    }
    if (backButton) {
        transitScreen(toScreen, *backButton, fromScreen);
    }
}

// Listens on the screen itself for the event type, where `transitScreen` relies on a button. The
// target's name goes along as the argument.
void BaseWorld::transitScreenWhen(IBaseScreen& fromScreen, std::string_view eventType, const IBaseScreen& toScreen) {
    fromScreen.callFuncWhen(fromScreen.asScreen(), eventType, BaseScreen::transitEventName(fromScreen, toScreen),
                            toScreen.screenName());
}

// An empty event type leaves out its direction, as a null button does in `transitBetweenScreens`.
void BaseWorld::transitBetweenScreensWhen(IBaseScreen& fromScreen, std::string_view nextEventType,
                                          IBaseScreen& toScreen, std::string_view backEventType) {
    if (!nextEventType.empty()) {
        transitScreenWhen(fromScreen, nextEventType, toScreen);
    }
    if (!backEventType.empty()) {
        transitScreenWhen(toScreen, backEventType, fromScreen);
    }
}

} // namespace morvik
