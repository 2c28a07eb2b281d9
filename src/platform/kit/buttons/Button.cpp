/*
 * Turns touches into a look and a "triggered" event, and lays out an icon and a label as one
 * block. A press is held by the id of the touch that began it until that touch ends or the press
 * is cancelled. Setters only mark the control as changed; the commit then picks the icon and fills
 * the label renderer. Measuring stores the sizes of both parts and arranging places them by those
 * stored sizes, so a measure has to come before an arrange.
 */
#include "platform/kit/buttons/Button.h"

#include "platform/kit/popup/PopUpManager.h"

#include <algorithm>

namespace platform {

namespace {

/// How far a pressing finger may stray outside a button and still press it.
constexpr double PRESS_SLACK = 12;

} // namespace

Button::Button() {
    addEventListener(TouchEvent::TOUCH, this, &Button::handleTouch);
}

void Button::setLabelFactory(TextRenderer::Factory factory) {
    _labelFactory = std::move(factory);
    // The next commit finds no renderer and makes one with the new factory.
    dropLabelRenderer();
    invalidate();
}

const DisplayObjectPtr& Button::icon(ControlState state, bool isSelected) const {
    return _icons.given.get(state, isSelected);
}

void Button::setIcon(ControlState state, bool isSelected, DisplayObjectPtr icon) {
    if (icon != _icons.given.get(state, isSelected)) {
        _icons.given.set(state, isSelected, std::move(icon));
        invalidate();
    }
}

void Button::setIconSelector(std::optional<SkinSelector> selector) {
    _icons.setSelector(std::move(selector));
    invalidate();
}

void Button::trigger() {
    dispatchEventWith(Event::TRIGGERED);
}

void Button::setEnabled(bool isEnabled) {
    SkinnedControl::setEnabled(isEnabled);
    if (!isEnabled) {
        // Ends a press that is under way, so lifting the finger later triggers nothing, even if
        // the button has been enabled again by then.
        cancelTouch();
    }
}

// With the id forgotten, further moves of the same finger match no branch in handleTouch that
// could press the button; only a new touch that begins can.
void Button::cancelTouch() {
    _touchId.reset();
    change(_state, ControlState::Up);
}

void Button::onRemovedFromStage() {
    cancelTouch();
}

DisplayObject* Button::hitTest(Point point) {
    return hitTestSolid(point, false);
}

void Button::handleTouch(TouchEvent& event) {
    const Touch* touch = event.touch(*this);
    // While a press is held, other touches are ignored, so a second finger can neither end it nor
    // take it over.
    if (_touchId) {
        if (touch && touch->id == *_touchId) {
            followPress(*touch);
        }
    } else if (!touch || !isEnabled() || !isPressedBy(*touch)) {
        // This is also how hovering ends: once no touch is left on the button, the state falls
        // back to Up.
        change(_state, ControlState::Up);
    } else if (touch->phase == TouchPhase::Began) {
        _touchId = touch->id;
        change(_state, ControlState::Down);
    } else if (touch->phase == TouchPhase::Hover) {
        change(_state, ControlState::Hover);
    }
}

void Button::followPress(const Touch& touch) {
    const Rectangle area = touchArea();
    // An area of 100 by 40 at 0, 0 gives a reach of 124 by 64 at -12, -12.
    const Rectangle reach{area.x - PRESS_SLACK, area.y - PRESS_SLACK, area.width + 2 * PRESS_SLACK,
                          area.height + 2 * PRESS_SLACK};
    const bool isInside = reach.contains(touch.location(*this));
    if (touch.phase != TouchPhase::Ended) {
        // Straying outside only changes the look. The id is kept, so sliding back in presses the
        // button down again.
        change(_state, isInside ? ControlState::Down : ControlState::Up);
        return;
    }
    // The press is closed before the handlers run, so they find the button up and no touch held.
    // The checks below use the position taken above.
    cancelTouch();
    if (isInside && !touch.isCancelled && isReachable()) {
        trigger();
    }
}

// Walks up to the root, since one hidden or untouchable ancestor is enough to block the button.
// Being disabled needs no check here, because setEnabled has already ended the press.
bool Button::isReachable() const {
    for (const DisplayObject* object = this; object; object = object->parent()) {
        if (!object->isVisible() || !object->isTouchable()) {
            return false;
        }
    }
    return !PopUpManager::isCovered(*this);
}

void Button::render(Painter& painter, const Matrix& matrix, double alpha) {
    const double scale = _state == ControlState::Down    ? _scaleWhenDown
                         : _state == ControlState::Hover ? _scaleWhenHovering
                                                         : 1;
    // The shift keeps the middle in place: at width 100 and scale 0.9 it is 5, and the middle at
    // 50 lands on 50 * 0.9 + 5 = 50.
    const Matrix aboutMiddle{.a = scale, .d = scale, .tx = (1 - scale) * width() / 2, .ty = (1 - scale) * height() / 2};
    SkinnedControl::render(painter, aboutMiddle.then(matrix), alpha);
}

std::string_view Button::currentLabel() const {
    return !isEnabled() && _disabledLabel ? *_disabledLabel : _label;
}

void Button::commit() {
    SkinnedControl::commit();
    _icon.show(_icons.resolve(currentState(), isSelected()));
    commitLabel();
}

void Button::commitLabel() {
    if (!_hasLabelRenderer) {
        dropLabelRenderer();
        return;
    }
    if (!_labelRenderer) {
        _labelRenderer = addChild(_labelFactory ? _labelFactory() : TextRenderer::createDefault());
    }
    passFormatsTo(*_labelRenderer);
    _labelRenderer->setText(currentLabel());
    // An empty label is hidden, so showsLabel is false and it takes up neither room nor a gap.
    _labelRenderer->setVisible(!_labelRenderer->text().empty());
    _labelRenderer->setEnabled(isEnabled());
    _labelRenderer->setWordWrap(_wrapsLabel);
}

void Button::dropLabelRenderer() {
    // The member is emptied before the renderer is removed, so it never refers to one that is
    // already gone.
    if (const auto renderer = std::exchange(_labelRenderer, nullptr)) {
        renderer->removeFromParent(true);
    }
}

bool Button::showsLabel() const {
    return _labelRenderer && _labelRenderer->isVisible();
}

double Button::gapBetweenParts() const {
    // An infinite gap counts as 0 here, as it would make the measured size infinite;
    // arrangeIconAndLabel deals with it.
    return _icon.get() && showsLabel() && _gap < INFINITE ? _gap : 0;
}

Size Button::measureContent() {
    return measureIconAndLabel(widthLimit() - padding().horizontal());
}

Size Button::measureIconAndLabel(double room) {
    const bool isRow = isHorizontal(_iconPosition);
    _iconSize = _icon.get() ? measureObject(*_icon.get()) : Size{};
    // Reset first, so that a label that is now hidden leaves no old size behind for the layout.
    _labelSize = {};
    if (showsLabel()) {
        double labelRoom = INFINITE;
        if (_truncatesLabel || _wrapsLabel) {
            // In a row the label gets what the icon and gap leave: room 200, icon 40 and gap 10
            // give 150. In a column it gets the full room. The result is kept from going below 0
            // when the icon alone is too wide.
            labelRoom = std::max(isRow ? room - _iconSize.width - gapBetweenParts() : room, 0.0);
        }
        _labelRenderer->setMaxWidth(labelRoom);
        _labelSize = measureObject(*_labelRenderer);
    }
    if (isRow) {
        return {_iconSize.width + gapBetweenParts() + _labelSize.width, std::max(_iconSize.height, _labelSize.height)};
    }
    return {std::max(_iconSize.width, _labelSize.width), _iconSize.height + gapBetweenParts() + _labelSize.height};
}

void Button::arrange() {
    SkinnedControl::arrange();
    arrangeContent(contentArea());
}

void Button::arrangeIconAndLabel(const Rectangle& area) {
    // Spreading takes two parts. With one alone, an infinite gap would push it to an edge in spite
    // of the alignment, so the gap then counts as 0.
    const bool isSpread = _gap == INFINITE && _icon.get() && showsLabel();
    const auto [icon, label] = placePair(area, _iconSize, _labelSize, _iconPosition,
                                         isSpread ? INFINITE : gapBetweenParts(), _horizontalAlign, _verticalAlign);
    if (_icon.get()) {
        placeObject(*_icon.get(), icon.x + _iconOffset.x, icon.y + _iconOffset.y);
    }
    if (_labelRenderer) {
        placeObject(*_labelRenderer, label.x + _labelOffset.x, label.y + _labelOffset.y);
    }
}

} // namespace platform
