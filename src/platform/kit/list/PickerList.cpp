/*
 * Joins a button to a list that lives in a pop-up instead of among this control's children. The
 * list holds the data and the selection; its change event redraws the button's label and is passed
 * on. A triggered button opens the list, and a triggered row or a touch that ends on the overlay
 * closes it.
 */
#include "platform/kit/list/PickerList.h"

#include "platform/display/tree/Quad.h"
#include "platform/display/tree/Stage.h"
#include "platform/kit/popup/PopUpManager.h"

namespace platform {

PickerList::PickerList() : _list(create<List>()) {
    _list->addStyleName(LIST_STYLE);
    _list->addEventListener(Event::CHANGE, this, [this] {
        invalidate();
        dispatchEventWith(Event::CHANGE);
    });
    _list->addItemRendererSetup(guarded(this, [this](ItemRenderer& row) {
        // Closing hangs on the trigger, since picking the row already selected dispatches no
        // change.
        row.addEventListener(Event::TRIGGERED, this, &PickerList::closeList);
        // A row's own function wins. This runs once for a row, so a function set later does not
        // reach rows already made.
        if (labelFunction && !row.labelFunction) {
            row.labelFunction = labelFunction;
        }
    }));
    setButtonFactory({});
}

void PickerList::setButtonFactory(const ButtonFactory& factory) {
    if (_button) {
        _button->removeFromParent(true);
    }
    _button = addChild(factory ? factory() : create<Button>());
    _button->addEventListener(Event::TRIGGERED, this, &PickerList::openList);
    invalidate();
}

void PickerList::setDataProvider(std::shared_ptr<ListCollection> data) {
    // The same collection keeps the present selection. For an empty one, index 0 selects nothing.
    if (data != dataProvider()) {
        _list->setDataProvider(std::move(data));
        _list->setSelectedIndex(0);
    }
}

void PickerList::invalidateData() {
    _list->invalidateData();
    invalidate();
}

void PickerList::commit() {
    const Value& item = _list->selectedItem();
    _button->setLabel(!item.isNone() && labelFunction ? labelFunction(item) : defaultItemLabel(item));
    _button->setEnabled(isEnabled());
    _button->allot(givenWidth(), givenHeight()); // or the size of the last label would cut this one short
}

void PickerList::openList() {
    if (isOpen() || !stage()) {
        return;
    }
    // Measured at each opening, so a resized stage counts. The width is fixed, while the height is
    // just capped.
    const Rectangle room = _margins.value_or(Insets()).inside({stage()->stageWidth(), stage()->stageHeight()});
    _list->setWidth(room.width);
    _list->setMaxHeight(room.height);
    PopUpManager::addPopUp(_list, true, true, [this] {
        const DisplayObjectFactory& factory = *PopUpManager::overlayFactory;
        DisplayObjectPtr overlay = factory ? factory() : create<Quad>(1, 1, BLACK);
        // A plain pointer, because a shared one held by the overlay's own listener would keep the
        // overlay alive.
        overlay->addEventListener(TouchEvent::TOUCH, this, [this, own = overlay.get()](TouchEvent& event) {
            if (event.touch(*own, TouchPhase::Ended)) {
                closeList();
            }
        });
        return overlay;
    });
}

void PickerList::closeList() {
    PopUpManager::removePopUp(*_list);
}

void PickerList::dispose() {
    // An open list hangs in the pop-up layer, so it has to be removed separately.
    _list->removeFromParent(true);
    Control::dispose();
}

} // namespace platform
