/*
 * Makes room for a header and a footer by adding their heights to the insets of the scrolled
 * viewport. The measuring pass sizes both bars first, and viewportInsets and arrange then read
 * their preferred heights.
 */
#include "platform/kit/scroll/Panel.h"

#include <algorithm>

namespace platform {

Panel::Panel(std::string_view headerStyleName) : _header(addChild(create<Header>())) {
    _header->addStyleName(headerStyleName);
}

void Panel::setTitle(std::string_view title) {
    if (title != _header->title()) {
        _header->setTitle(title);
        invalidate();
    }
}

void Panel::setFooter(ControlPtr footer) {
    // A footer that is set again is neither removed nor added twice.
    if (_footer && _footer != footer) {
        removeChild(*_footer);
    }
    if (change(_footer, std::move(footer)) && _footer) {
        addChild(_footer);
    }
}

double Panel::measureBars() const {
    double widest = 0;
    for (Control* bar : {static_cast<Control*>(_header.get()), _footer.get()}) {
        if (bar) {
            bar->allot(NOT_A_NUMBER, NOT_A_NUMBER);
            widest = std::max(widest, measureObject(*bar).width);
        }
    }
    return widest;
}

Insets Panel::viewportInsets() const {
    Insets insets = padding();
    // Without a title the content needs no more room above it than it has beside it.
    insets.top = title().empty() ? std::max(insets.top, insets.left) : insets.top + _header->preferredSize().height;
    insets.bottom += _footer ? _footer->preferredSize().height : 0;
    return insets;
}

Size Panel::measure() {
    const double barWidth = measureBars();
    const Size body = ScrollContainer::measure();
    return {std::max(body.width, barWidth), body.height};
}

void Panel::arrange() {
    ScrollContainer::arrange();
    _header->setVisible(!title().empty());
    fitObject(*_header, {0, 0, width(), _header->preferredSize().height});
    if (_footer) {
        const double footerHeight = _footer->preferredSize().height;
        // With a height of 500, a bottom padding of 20 and a footer of 40, the footer spans 450 to
        // 490 and the content ends at 440.
        const double below = padding().bottom / 2; // the other half parts it from the content
        fitObject(*_footer, {0, height() - below - footerHeight, width(), footerHeight});
    }
}

} // namespace platform
