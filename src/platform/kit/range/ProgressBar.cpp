#include "platform/kit/range/ProgressBar.h"

#include <algorithm>

namespace platform {

void ProgressBar::arrange() {
    RangeControl::arrange();
    _fill.show(isEnabled() || !_fillDisabledSkin ? _fillSkin : _fillDisabledSkin);
    if (!_fill.get()) {
        return;
    }
    // A fill is never shorter than it is thick, or its ends would be crushed.
    Rectangle area = contentArea();
    const double stub = std::min(area.width, area.height);
    if (_direction == Direction::Horizontal) {
        area.width = std::max(area.width * ratio(), stub);
    } else {
        const double length = std::max(area.height * ratio(), stub);
        area = {area.x, area.bottom() - length, area.width, length};
    }
    _fill.get()->setVisible(ratio() > 0);
    fitObject(*_fill.get(), area);
}

} // namespace platform
