#include "platform/kit/range/ProgressBar.h"

namespace platform {

void ProgressBar::arrange() {
    RangeControl::arrange();
    _fill.show(isEnabled() || !_fillDisabledSkin ? _fillSkin : _fillDisabledSkin);
    if (!_fill.get()) {
        return;
    }
    Rectangle area = contentArea();
    if (_direction == Direction::Horizontal) {
        area.width *= ratio();
    } else {
        area.y += area.height * (1 - ratio());
        area.height *= ratio();
    }
    _fill.get()->setVisible(ratio() > 0);
    fitObject(*_fill.get(), area);
}

} // namespace platform
