#pragma once

#include "platform/display/tree/Stage.h"
#include "platform/host/ScreenMetrics.h"

#include <string>

namespace platform {

/// The screen itself, in pixels. It is there before the display engine and is drawn over it, so it shows the
/// start-up movies. It gets "enterFrame" and the key events, but no touches.
class NativeStage : public Stage {
public:
    /// What the application asks of its screen. A host honours what it can.
    struct Settings {
        std::string scaleMode = "showAll";
        std::string align;
        std::string quality = "high";
        std::string aspectRatio = "any";
        bool autoOrients = true;
        std::string colorCorrection = "default";
        std::string colorCorrectionSupport = "unsupported";
    };

    explicit NativeStage(ScreenMetrics screen) : Stage(screen.width, screen.height), _screen(screen) {}

    int fullScreenWidth() const { return _screen.width; }
    int fullScreenHeight() const { return _screen.height; }

    /// The host paces its frames by this. It is kept between 1 and 1000.
    double frameRate() const { return _frameRate; }
    void setFrameRate(double frameRate);

    Settings settings;

private:
    ScreenMetrics _screen;
    double _frameRate = 60;
};

} // namespace platform
