/*
 * Plays a conversation by index: each change goes through setCurrentIndex, which stores the new
 * index and has showCurrentLine fill in the portrait and the text. Entering the stage moves the
 * index from -1 to 0, and the Prev and Next buttons step it. An index without a line leads to
 * endDialog, which only tells the listener. The lines must be set before the box is added to the
 * stage.
 */
#include "morvik/display/components/system/dialog/DialogBox.h"

#include "morvik/display/GUIUtil.h"

#include <algorithm>

namespace morvik {
namespace {

constexpr double BUTTON_WIDTH = 57;
constexpr double PORTRAIT_SIDE = 50;

platform::TexturePtr noPortrait() {
    return platform::Texture::empty(8, 8);
}

void placeButton(platform::Button& button, const platform::Rectangle& area, platform::Point iconOffset) {
    button.setRect(area);
    button.setIconOffsetX(iconOffset.x);
    button.setIconOffsetY(iconOffset.y);
}

} // namespace

DialogBox::DialogBox(IDialogListener* listener, double padding)
    : _spacing(padding), _listener(listener), _icon(platform::create<platform::Image>(noPortrait())),
      _textArea(platform::create<platform::BitmapFontTextRenderer>()), _btnPrev(platform::create<platform::Button>()),
      _btnNext(platform::create<platform::Button>()), _btnSkip(platform::create<platform::Button>()) {
    _textArea->setWordWrap(true);
    autoFillBackgroundSkin = true;
}

void DialogBox::setCurrentIndex(int index) {
    // With 3 lines, Next on the last one gives 3, which ends the conversation. A further press
    // asks for 4, is cut back to 3 and, being no change, does not end it twice.
    index = std::min(index, lineCount());
    if (std::exchange(_currentIndex, index) != index) {
        showCurrentLine();
    }
}

const Dialog* DialogBox::currentDialog() const {
    return _currentIndex >= 0 && !isDialogEnded() ? &(*_lines)[static_cast<std::size_t>(_currentIndex)] : nullptr;
}

void DialogBox::hideButtons() {
    // The slots follow the order of buttons(), which restoreButtons walks again. A button that was
    // already hidden is recorded as such.
    for (std::size_t i = 0; platform::Button * button : buttons()) {
        _wereVisible[i++] = button->isVisible();
        button->setVisible(false);
    }
}

void DialogBox::restoreButtons() {
    for (std::size_t i = 0; platform::Button * button : buttons()) {
        button->setVisible(_wereVisible[i++]);
    }
}

void DialogBox::initialize() {
    const auto addButton = [this](const auto& button, std::string_view style, const TriggeredFunc& handler) {
        GUIUtil::applyPropertyGUI(*button, style, platform::Event::TRIGGERED, handler);
        addChild(button);
    };
    addChild(_icon);
    addChild(_textArea);
    addButton(_btnSkip, DIALOG_BOX_SKIP_BUTTON, {this, &DialogBox::endDialog});
    addButton(_btnPrev, DIALOG_BOX_PREV_BUTTON, {this, [this] { setCurrentIndex(_currentIndex - 1); }});
    addButton(_btnNext, DIALOG_BOX_NEXT_BUTTON, {this, [this] { setCurrentIndex(_currentIndex + 1); }});
    BaseComponent::initialize();
}

void DialogBox::arrange() {
    const double half = height() / 2;
    const double nextLeft = width() - BUTTON_WIDTH;
    placeButton(*_btnSkip, {0, 0, BUTTON_WIDTH, half}, {5, 10});
    placeButton(*_btnPrev, {0, half, BUTTON_WIDTH, half}, {5, -10});
    placeButton(*_btnNext, {nextLeft, 0, BUTTON_WIDTH, height()}, {-5, 0});

    // With a width of 400, a height of 100 and a spacing of 5, the portrait spans x 62 to 112, and
    // the text starts at 117 and is 226 wide and 80 high.
    const platform::Rectangle portrait{BUTTON_WIDTH + _spacing, 2.5 * _spacing, PORTRAIT_SIDE, PORTRAIT_SIDE};
    const double textLeft = portrait.right() + _spacing;
    _icon->setRect(portrait);
    _textArea->setRect({textLeft, 2 * _spacing, nextLeft - textLeft, height() - 4 * _spacing});
}

void DialogBox::onAddedToStage() {
    BaseComponent::onAddedToStage();
    if (!hasDialog()) {
        // The early return means that the listener hears of neither a start nor an end.
        removeFromParent();
        return;
    }
    setCurrentIndex(0);
    if (_listener) {
        _listener->onDialogStarted(*this);
    }
}

void DialogBox::showCurrentLine() {
    const Dialog* line = currentDialog();
    if (!line) {
        endDialog();
        return;
    }
    _btnPrev->setEnabled(!isFirstDialog());
    // The blank texture takes away the portrait of the previous speaker.
    _icon->setTexture(line->photo ? line->photo : noPortrait());
    _textArea->setText(line->dialog);
}

void DialogBox::endDialog() {
    if (_listener) {
        _listener->onDialogEnded(*this);
    }
}

} // namespace morvik
