#include "platform/kit/screen/Header.h"

#include <algorithm>

namespace platform {

void Header::replaceItems(std::vector<DisplayObjectPtr>& items, std::vector<DisplayObjectPtr> replacement) {
    for (const DisplayObjectPtr& item : std::exchange(items, std::move(replacement))) {
        removeChild(*item);
    }
    for (const DisplayObjectPtr& item : items) {
        addChild(item);
    }
    invalidate();
}

void Header::commit() {
    SkinnedControl::commit();
    if (!_renderer) {
        _renderer = addChild(TextRenderer::createDefault());
    }
    passFormatsTo(*_renderer);
    _renderer->setText(_title);
    _renderer->setEnabled(isEnabled());
}

Size Header::measureItems(const std::vector<DisplayObjectPtr>& items) const {
    Size total{items.empty() ? 0 : -_gap, 0};
    for (const DisplayObjectPtr& item : items) {
        const Size size = measureObject(*item);
        total = {total.width + _gap + size.width, std::max(total.height, size.height)};
    }
    return total;
}

double Header::sideRoom() const {
    const double widest = std::max(measureItems(_leftItems).width, measureItems(_rightItems).width);
    return widest > 0 ? widest + _titleGap : 0;
}

Size Header::measureContent() {
    _renderer->setMaxWidth(std::max(widthLimit() - padding().horizontal() - 2 * sideRoom(), 0.0));
    const Size title = measureObject(*_renderer);
    return {title.width + 2 * sideRoom(),
            std::max({title.height, measureItems(_leftItems).height, measureItems(_rightItems).height})};
}

void Header::placeItems(const std::vector<DisplayObjectPtr>& items, double x) const {
    for (const DisplayObjectPtr& item : items) {
        const Size size = measureObject(*item);
        placeObject(*item, x, contentArea().center().y - size.height / 2);
        x += size.width + _gap;
    }
}

void Header::arrange() {
    SkinnedControl::arrange();
    const Rectangle area = contentArea();
    placeItems(_leftItems, area.x);
    placeItems(_rightItems, area.right() - measureItems(_rightItems).width);
    placeObject(*_renderer, area.center().x - _renderer->width() / 2, area.center().y - _renderer->height() / 2);
}

} // namespace platform
