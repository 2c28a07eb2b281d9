#pragma once

#include "platform/display/tree/Image.h"

#include <memory>

namespace quorvane {

/// The arrow that shows where a drag will send the keeper, and the one for a dash.
class KeeperArrows {
public:
    KeeperArrows();

    const std::shared_ptr<platform::Image>& aim() const { return _aim; }

    /// An angle of 0 points up the screen. The arrow moves out from the keeper as the strength grows to 1.
    void showAim(double radians, double strength, bool isCross);
    void hideAim() { _aim->setAlpha(0); }

    void showDash(bool isLeft);
    void hideDash() { _dash->setAlpha(0); }

private:
    std::shared_ptr<platform::Image> _aim;
    std::shared_ptr<platform::Image> _dash;
    double _arrowBasePivotY;
};

} // namespace quorvane
