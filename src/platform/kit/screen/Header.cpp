/*
 * Lays out a title between two groups of items. Items become children as soon as they are set,
 * whereas the title's renderer is made by the first commit, which has to come before measuring and
 * arranging.
 */
#include "platform/kit/screen/Header.h"

#include "platform/core/LiveList.h"

#include <algorithm>

namespace platform {

void Header::replaceItems(std::vector<DisplayObjectPtr>& items, std::vector<DisplayObjectPtr> replacement) {
    // The new list is in place before the old items leave, so handlers of their removal already
    // see the new one.
    for (const DisplayObjectPtr& item : std::exchange(items, std::move(replacement))) {
        removeChild(*item);
    }
    walk(items, [this](const DisplayObjectPtr& item) { addChild(item); }); // whose handlers may replace the items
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

double Header::sideRoom() const {
    // The wider group counts for both sides, which keeps a centred title clear of either. Groups
    // of 50 and 30 with a title gap of 10 reserve 60 on each side, 120 in all.
    const double widest = std::max(measureRow(_leftItems, _gap).width, measureRow(_rightItems, _gap).width);
    return widest > 0 ? widest + _titleGap : 0;
}

Size Header::measureContent() {
    // The title gets what the width limit leaves after padding and both sides, and never a
    // negative width.
    _renderer->setMaxWidth(std::max(widthLimit() - padding().horizontal() - 2 * sideRoom(), 0.0));
    const Size title = measureObject(*_renderer);
    return {title.width + 2 * sideRoom(),
            std::max({title.height, measureRow(_leftItems, _gap).height, measureRow(_rightItems, _gap).height})};
}

void Header::arrange() {
    SkinnedControl::arrange();
    const Rectangle area = contentArea();
    placeRow(_leftItems, _gap, {area.x, area.center().y});
    placeRow(_rightItems, _gap, {area.right() - measureRow(_rightItems, _gap).width, area.center().y});
    placeObject(*_renderer, area.center().x - _renderer->width() / 2, area.center().y - _renderer->height() / 2);
}

} // namespace platform
