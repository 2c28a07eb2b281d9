#include "platform/kit/buttons/TabBar.h"

#include "platform/kit/buttons/ToggleButton.h"

namespace platform {

TabBar::TabBar() {
    setDirection(Direction::Horizontal);
    setButtonStyleName(TAB_STYLE);
    addEventListener(Event::TRIGGERED, this,
                     [this](Event& event) { setSelectedIndex(toInt32(event.data().toNumber())); });
}

void TabBar::setSelectedIndex(int index) {
    if (change(_selectedIndex, index)) {
        dispatchEventWith(Event::CHANGE);
    }
}

std::shared_ptr<Button> TabBar::createButton() const {
    const auto tab = create<ToggleButton>();
    tab->setToggle(false);
    return tab;
}

void TabBar::commit() {
    ButtonGroup::commit();
    int index = 0;
    // The tabs change only in a rebuild, within a commit, and a control's commit does not run within itself.
    for (const auto& tab : buttons()) {
        dynamic_cast<ToggleButton&>(*tab).setSelected(index++ == _selectedIndex);
    }
}

} // namespace platform
