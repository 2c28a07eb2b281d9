#pragma once

#include "morvik/display/animation/TweenDummy.h"
#include "quorvane/game/frames/CourtSheet.h"
#include "quorvane/game/frames/CourtStatus.h"
#include "quorvane/game/frames/LayerSetting.h"

#include <memory>

namespace morvik {
class ITimer;
}

namespace quorvane {

class CloudLayer;
struct CourtPalette;

/// The backdrop: sky, clouds, pitch, and Oblivar hidden among them. It holds the court's status, knows which
/// status follows which, and glides its tints to each one's palette.
class FrameCourt : public CourtSheet {
public:
    using enum CourtStatus;

    static LayerSetting SETTING;

    /// The next boss mission. Each comes once in a run of four, and the run goes on from game to game.
    static CourtStatus STATUS_DOOM();

    explicit FrameCourt(morvik::ITimer& timer);

    CourtStatus currentStatus() const { return _currentStatus; }
    /// Moves on to the following status. `numDay` counts the days so far.
    void nextTime(int numDay);
    void changeTime(CourtStatus status);

    /// True from `showGod` until `makeGodInvisible`, also once the layer has faded.
    bool hasGodVisible() const { return courtGod->isVisible(); }
    void showGod();
    /// Lets a visible god layer fall out of the sky.
    void hideGod();
    void makeGodInvisible() { courtGod->setVisible(false); }

    void insertCloud(double speedX, double scale, double x = platform::NOT_A_NUMBER, double y = platform::NOT_A_NUMBER);
    /// One fixed step. The clouds stand still during the duel.
    void moveCloud();

    // From back to front.
    const std::shared_ptr<platform::Quad> courtBg;
    const morvik::LayerPtr courtGod;
    const std::shared_ptr<CloudLayer> courtCloud;
    const morvik::LayerPtr courtFg;
    const morvik::LayerPtr courtMain;
    const morvik::LayerPtr courtLight;

private:
    CourtStatus followingStatus(int numDay) const;
    void applyPalette(const CourtPalette& palette, double duration);
    void changeColor(morvik::TweenDummy& layer, platform::Color color, double duration) const;
    void changeAlpha(morvik::TweenDummy& layer, double alpha, double duration) const;

    morvik::TweenDummy _skyTint{*courtBg};
    morvik::TweenDummy _fgTint{*courtFg};
    morvik::TweenDummy _mainTint{*courtMain};
    morvik::TweenDummy _lightTint{*courtLight};
    CourtStatus _currentStatus = NONE;
    bool _hasShadeCloud = true;
};

} // namespace quorvane
