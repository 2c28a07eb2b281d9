#pragma once

#include "quorvane/game/frames/CourtSheet.h"

namespace quorvane {

/// The duel's picture: two charge circles, and two waves that meet at the clash.
class FrameFighting : public CourtSheet {
public:
    /// `aniFighting` shows the clash.
    explicit FrameFighting(platform::DisplayObjectPtr aniFighting);

    /// Shows only the two circles.
    void reset() override;

    /// One step of charging; `ratio` is how brightly the keeper's circle glows.
    void growPlayerZenthra(double ratio);
    void startFighting();
    /// Places the clash: at the boss for a share of 0, at the keeper for 1.
    void setFighting(double enemyRatio);
    /// Shows the winner's wave alone, over the whole pitch.
    void setWin(bool isPlayer);
    /// One step of the winner's wave.
    void doneFighting();

private:
    morvik::LayerPtr _shadow;
    morvik::LayerPtr _circleE;
    morvik::LayerPtr _circleP;
    morvik::LayerPtr _fightingP;
    std::shared_ptr<platform::Container> _crop; // cuts the boss's wave off at the clash
    morvik::LayerPtr _fightingE;
    morvik::LayerPtr _win;
    platform::DisplayObjectPtr _aniFighting;
    platform::Point _enemyPoint;
    platform::Point _middlePoint;
    platform::Point _playerPoint;
};

} // namespace quorvane
