/*
 * Builds buttons from descriptions and lays them out in a row or a column. Setting descriptions or
 * a style name only raises a flag; the next commit replaces the buttons, so the old ones stay
 * until then. Measuring stores the size of the whole content, which arranging needs to find where
 * the first button starts and whether a row or column is too wide.
 */
#include "platform/kit/buttons/ButtonGroup.h"

#include <algorithm>

namespace platform {

void ButtonGroup::setButtons(std::vector<ButtonDescription> descriptions) {
    _descriptions = std::move(descriptions);
    _needsRebuild = true;
    invalidate();
}

void ButtonGroup::setButtonStyleName(std::string_view name) {
    // Or-ing keeps a rebuild that is already due when the name turns out to be the same.
    _needsRebuild |= change(_buttonStyleName, std::string(name));
}

void ButtonGroup::commit() {
    SkinnedControl::commit();
    // The flag is cleared before the rebuild, so that buttons set by a handler during it raise the
    // flag again and are not lost.
    if (std::exchange(_needsRebuild, false)) {
        rebuild();
    }
    for (const auto& button : _buttons) {
        button->setEnabled(isEnabled());
    }
}

void ButtonGroup::rebuild() {
    for (const auto& button : std::exchange(_buttons, {})) {
        button->removeFromParent(true);
    }
    // A copy, because the handlers of a button that is added may set other buttons, which are built next.
    for (const ButtonDescription& description : std::vector(_descriptions)) {
        const std::shared_ptr<Button> button = createButton();
        button->addStyleName(_buttonStyleName);
        button->setLabel(description.label);
        if (description.triggered) {
            button->addEventListener(Event::TRIGGERED, description.triggered);
        }
        // The index is the count before this button is appended, so the first gets 0.
        button->addEventListener(Event::TRIGGERED, this, [this, index = _buttons.size()] {
            dispatchEventWith(Event::TRIGGERED, false, index);
        });
        _buttons.push_back(addChild(button));
    }
}

double ButtonGroup::totalGap() const {
    // Three buttons with a gap of 10 give 20. Without the check for an empty group, the unsigned
    // size minus 1 would wrap to a huge number.
    return _buttons.empty() ? 0 : _gap * static_cast<double>(_buttons.size() - 1);
}

Size ButtonGroup::measureContent() {
    // Both sums start with the gaps, as the direction is applied only at the end. Buttons of 100
    // by 40 and 80 by 50 with a gap of 10 make a row of 190 by 50 or a column of 100 by 100.
    Size sum{totalGap(), totalGap()};
    Size largest;
    for (const auto& button : _buttons) {
        button->allot(NOT_A_NUMBER, NOT_A_NUMBER);
        const Size size = measureObject(*button);
        sum = {sum.width + size.width, sum.height + size.height};
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    const bool isRow = _direction == Direction::Horizontal;
    _contentSize = isRow ? Size{sum.width, largest.height} : Size{largest.width, sum.height};
    return _contentSize;
}

void ButtonGroup::arrange() {
    SkinnedControl::arrange();
    const Rectangle area = contentArea();
    const auto count = static_cast<double>(_buttons.size());
    const bool isRow = _direction == Direction::Horizontal;
    // Content that is too wide is squeezed into the area under any alignment. There is no such
    // rule for the height: a column that is too tall keeps its preferred heights unless it is
    // justified.
    const bool fillsWidth = _horizontalAlign == HorizontalAlign::Justify || _contentSize.width > area.width;
    const bool fillsHeight = _verticalAlign == VerticalAlign::Justify;
    const auto leftOf = [&](double width) { return area.x + (area.width - width) * shareBefore(_horizontalAlign); };
    const auto topOf = [&](double height) { return area.y + (area.height - height) * shareBefore(_verticalAlign); };

    double next = isRow ? leftOf(fillsWidth ? area.width : _contentSize.width)
                        : topOf(fillsHeight ? area.height : _contentSize.height);
    for (const auto& button : _buttons) {
        Size size = button->preferredSize();
        if (fillsWidth) {
            // A row 200 wide with three buttons and a gap of 10 gives each (200 - 20) / 3 = 60. An
            // empty group never gets here, so the count is not 0.
            size.width = isRow ? (area.width - totalGap()) / count : area.width;
        }
        if (fillsHeight) {
            size.height = isRow ? area.height : (area.height - totalGap()) / count;
        }
        fitObject(*button,
                  {isRow ? next : leftOf(size.width), isRow ? topOf(size.height) : next, size.width, size.height});
        next += (isRow ? size.width : size.height) + _gap;
    }
}

} // namespace platform
