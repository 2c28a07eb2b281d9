#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Callback.h"
#include "platform/display/animation/AnimationClock.h"
#include "platform/display/input/InputEvents.h"
#include "platform/display/tree/Stage.h"

#include <memory>
#include <string>

namespace platform {

class Painter;
class StatsDisplay;
class TouchProcessor;

/// Runs a stage inside a viewport of the screen. A frame is: the queued touches, "enterFrame", the animation
/// clock, "validate", and then drawing. The newest engine is the current one, which the runtime drives.
class DisplayEngine : public EventDispatcher {
public:
    /// The root object is on the stage; it is the event's data. Never dispatched inside the constructor.
    static constexpr std::string_view ROOT_CREATED = "rootCreated";
    /// The last step of a frame before drawing: time for controls to lay themselves out.
    static constexpr std::string_view VALIDATE = "validate";

    using RootFactory = Callback<DisplayObjectPtr()>;

    /// With multitouch off, only the first finger down counts.
    static void setMultitouchEnabled(bool isEnabled);
    /// Whether textures restore themselves after a lost device.
    static void setHandleLostContext(bool handles);

    /// None before an engine exists.
    static DisplayEngine* current();

    /// The stage starts in the size of the viewport, which is in screen pixels.
    DisplayEngine(RootFactory rootFactory, const Rectangle& viewport);
    ~DisplayEngine() override;

    /// A stopped engine is still drawn, but takes no touches and no time passes for it.
    void start();
    void stop();
    bool isStarted() const { return _isStarted; }
    /// Ends every touch that is down, as cancelled.
    void cancelTouches();

    Stage& stage() const { return *_stage; }
    const DisplayObjectPtr& root() const { return _root; }
    AnimationClock& clock() { return _clock; }

    const Rectangle& viewport() const { return _viewport; }
    void setViewport(const Rectangle& viewport) { _viewport = viewport; }
    /// Screen pixels per stage point.
    double contentScaleFactor() const { return _viewport.width / _stage->stageWidth(); }

    /// A wish that the renderer may ignore.
    int antiAliasing() const { return _antiAliasing; }
    void setAntiAliasing(int level) { _antiAliasing = level; }
    std::string driverInfo() const;

    /// Shows frames a second and draw calls at the top left.
    void setShowStats(bool shows);
    bool showsStats() const { return _stats != nullptr; }

    /// Draws the stage into a picture, `scale` pixels to a point.
    Bitmap drawToBitmap(double scale);

    // For the runtime. Positions are in screen pixels.
    void advance(double seconds);
    void draw(Painter& painter);
    void queueTouch(int id, TouchPhase phase, Point position);
    void turnWheel(Point position, Point notches);
    void restoreDevice();

private:
    void createRoot();
    Point toStage(Point position) const;

    RootFactory _rootFactory;
    Rectangle _viewport;
    std::shared_ptr<Stage> _stage;
    DisplayObjectPtr _root;
    AnimationClock _clock;
    std::unique_ptr<TouchProcessor> _touches;
    std::unique_ptr<StatsDisplay> _stats;
    int _antiAliasing = 0;
    bool _isStarted = false;
};

/// The current engine and its stage; an error when there is none.
DisplayEngine& displayEngine();
Stage& currentStage();

} // namespace platform
