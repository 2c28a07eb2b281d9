#pragma once

#include "morvik/constants/KeyCode.h"
#include "morvik/display/GUIDesigner.h"
#include "morvik/world/IWorldListener.h"
#include "platform/core/Callback.h"
#include "platform/core/Global.h"
#include "platform/core/Ref.h"

#include <memory>
#include <string_view>

namespace platform {
class DisplayEngine;
class EventDispatcher;
class KeyboardEvent;
class NativeStage;
class ScreenNavigator;
} // namespace platform

namespace morvik {

class BasePreloader;
class IBaseScreen;

/// The application's one world. It starts the display engine, with a screen navigator as its root and a stage
/// sized for the screen's density, and stops it while the application is in the background. A subclass builds
/// the screens and wires them together.
class BaseWorld : public virtual platform::Object {
public:
    using NavigatorFactory = platform::Callback<std::shared_ptr<platform::ScreenNavigator>()>;

    static constexpr std::string_view TRACK_EVENT_UNCAUGHT_ERROR = "Uncaught Error";

    static inline platform::Global<unsigned> KEYCODE_FOR_SNAPSHOT{KeyCode::F7};
    /// Scales the density on a tablet, and is the whole density without multi-resolution. Set it before `start`.
    static inline platform::Global<double> TABLET_DENSITY_MULTIPLIER{1.5};

    /// Screen pixels to a stage point, as worked out by `start`.
    static double SCREEN_DENSITY();
    /// The first world constructed; none before.
    static BaseWorld* CURRENT_WORLD();

    /// Saves a picture of the display; with a key event, only for the snapshot key. A failure is only logged.
    static void saveSnapShot(const platform::KeyboardEvent* event = nullptr);

    /// A second world is refused with a warning, and never starts. An empty `aspectRatio` leaves the stage as it is.
    explicit BaseWorld(platform::NativeStage& rootStage, std::string_view aspectRatio = "landscape",
                       bool autoOrients = false, IWorldListener* listener = nullptr);

    /// Starts over the full screen, with a `BaseScreenNavigator` unless a factory is given. Not for constructors:
    /// it calls the listener and virtual functions.
    void start(NavigatorFactory navigatorFactory = {}, bool isMultiResolution = true, int antiAliasing = 0);

    platform::NativeStage& rootStage() const;
    /// None until the listener hears that the creation has completed.
    platform::ScreenNavigator* navigator() const { return _navigator.get(); }

    /// Whether the viewport follows the "resize" events of the engine's stage.
    bool isSupportResize() const { return _isSupportResize; }
    void setSupportResize(bool isSupported);
    /// Fits the viewport into the native stage, centred and in its first proportions.
    void resizeStage();

    void showStats();

protected:
    /// Lets the engine track several fingers, and restore textures after a lost device.
    static void initEngineProperties();

    void startWithSize(NavigatorFactory navigatorFactory, double stageWidth, double stageHeight,
                       bool isMultiResolution = true, int antiAliasing = 0);
    virtual void initialize();
    virtual void initStageProperties();

    void creationCompleteHandler(platform::Event& event);
    void check3DRenderMode() const;
    void startEngineHandler();
    void stopEngineHandler();
    void resizeHandler(platform::Event& event);

    /// Over the full screen, in pixels.
    const GUIDesigner& designer() const { return _designer; }
    /// Swaps the width and the height that `start` takes.
    void setRotated(bool isRotated) { _isRotated = isRotated; }
    /// A loading picture, which the first `showScreen` ends.
    void setPreloader(std::shared_ptr<BasePreloader> preloader) { _preloader = std::move(preloader); }

    /// The navigator keeps the screen alive from now on.
    void addScreen(const IBaseScreen& screen);
    void showScreen(const IBaseScreen& screen);

    static void transitScreen(IBaseScreen& fromScreen, platform::EventDispatcher& button, const IBaseScreen& toScreen);
    /// A direction without a button is not wired.
    static void transitBetweenScreens(IBaseScreen& fromScreen, platform::EventDispatcher* nextButton,
                                      IBaseScreen& toScreen, platform::EventDispatcher* backButton);
    /// An event that `fromScreen` itself dispatches leads to `toScreen`.
    static void transitScreenWhen(IBaseScreen& fromScreen, std::string_view eventType, const IBaseScreen& toScreen);
    /// A direction with an empty event type is not wired.
    static void transitBetweenScreensWhen(IBaseScreen& fromScreen, std::string_view nextEventType,
                                          IBaseScreen& toScreen, std::string_view backEventType);

private:
    void applyDensity(bool isMultiResolution, bool isTablet);
    void logResolution(bool isTablet) const;
    void listenForResize();
    void fitViewport(platform::Size room);

    platform::Ref<platform::NativeStage> _rootStage;
    IWorldListener* _listener = nullptr;
    std::shared_ptr<platform::DisplayEngine> _engine;
    platform::Ref<platform::ScreenNavigator> _navigator;
    std::shared_ptr<BasePreloader> _preloader;
    GUIDesigner _designer;
    bool _isSupportResize = false;
    bool _isRotated = false;
};

} // namespace morvik
