/*
 * Fills a row from its item and lays out the accessory beside the icon and label. Invalid data is
 * read at the next commit, in the order label, icon, accessory, before the button's own commit.
 * Measuring stores the size of icon and label, which arranging then uses, so it must come first.
 * Loaders and text accessories are reused from item to item where their type fits.
 */
#include "platform/kit/list/ItemRenderer.h"

#include <algorithm>

namespace platform {

namespace {

std::shared_ptr<ImageLoader> makeLoader(const ImageLoader::Factory& factory) {
    std::shared_ptr<ImageLoader> loader = factory ? factory() : create<ImageLoader>();
    loader->setTouchable(false);
    return loader;
}

} // namespace

std::string defaultItemLabel(const Value& item) {
    // Values other than text, numbers and flags, such as a map without a usable label, give an
    // empty string.
    const Value& label = item.map() ? item["label"] : item;
    return label.isText() || label.isNumber() || label.isBool() ? label.toText() : std::string();
}

ItemRenderer::ItemRenderer() {
    setToggle(false);
}

void ItemRenderer::setData(Value data) {
    if (change(_data, std::move(data))) {
        invalidateAccessory();
    }
}

void ItemRenderer::invalidateData() {
    _isDataInvalid = true;
    invalidate();
}

void ItemRenderer::invalidateAccessory() {
    _isAccessoryStale = true;
    invalidateData();
}

void ItemRenderer::setPlace(Control* owner, int index, int groupIndex) {
    _owner = owner;
    _index = index;
    _groupIndex = groupIndex;
}

bool ItemRenderer::selectionAfterTap() const {
    // Without toggling, a tap never deselects: a selected row stays selected, and another becomes
    // so only if that is allowed.
    return isToggle() ? !isSelected() : isSelected() || isSelectableWithoutToggle;
}

DisplayObject* ItemRenderer::hitTest(Point point) {
    DisplayObject* row = ToggleButton::hitTest(point);
    DisplayObject* part = _accessory.get();
    // The point is in the row's coordinates and is mapped into the accessory's. If the accessory
    // declines it, the row itself is hit.
    DisplayObject* inPart = row && part ? part->hitTest(part->transform().inverted().apply(point)) : nullptr;
    return inPart ? inPart : row;
}

bool ItemRenderer::isPressedBy(const Touch& touch) const {
    return !_accessory.get() || !touch.isTouching(*_accessory.get());
}

void ItemRenderer::commit() {
    // The flag is cleared before reading, so that an invalidation raised by one of the functions
    // is kept for the next draw.
    if (std::exchange(_isDataInvalid, false)) {
        commitData();
    }
    ToggleButton::commit();
    // Passed on only when it changes, so that an accessory disabled on its own is not enabled by
    // each commit.
    if (auto* control = dynamic_cast<Control*>(_accessory.get()); control && _isShownEnabled != isEnabled()) {
        control->setEnabled(isEnabled());
    }
    _isShownEnabled = isEnabled();
}

void ItemRenderer::commitData() {
    const bool hasItem = !_data.isNone();
    if (itemHasLabel) {
        setLabel(hasItem && labelFunction ? labelFunction(_data) : defaultItemLabel(_data));
    }
    refreshIcon();
    refreshAccessory();
}

void ItemRenderer::refreshIcon() {
    const bool readsIcon = itemHasIcon && !_data.isNone();
    const ImageSource source = readsIcon && iconSourceFunction ? iconSourceFunction(_data) : ImageSource();
    if (!source) {
        _iconLoader.reset();
    } else {
        _iconLoader = _iconLoader ? _iconLoader : makeLoader(iconLoaderFactory);
        _iconLoader->setSource(source);
    }
    const DisplayObjectPtr icon = readsIcon && !source && iconFunction ? iconFunction(_data) : _iconLoader;
    // The default icon is replaced only by an icon from the item, or if it came from the last
    // item. An icon set on the button itself thus survives items without one.
    if (icon || _itemIcon == defaultIcon().get()) {
        setDefaultIcon(icon);
    }
    _itemIcon = icon;
}

void ItemRenderer::refreshAccessory() {
    const bool isStale = std::exchange(_isAccessoryStale, false);
    const bool readsAccessory = itemHasAccessory && !_data.isNone();
    if (readsAccessory && accessoryFunction) {
        // Reading the same item again keeps the accessory; only a new item or
        // `invalidateAccessory` has another made.
        if (isStale || !accessory()) {
            replaceAccessory(accessoryFunction(_data));
        }
    } else if (readsAccessory && accessorySourceFunction) {
        auto loader = std::dynamic_pointer_cast<ImageLoader>(accessory());
        loader = loader ? loader : makeLoader(accessoryLoaderFactory);
        loader->setSource(accessorySourceFunction(_data));
        replaceAccessory(loader);
    } else if (readsAccessory && accessoryLabelFunction) {
        auto label = std::dynamic_pointer_cast<TextRenderer>(accessory());
        label = label ? label : TextRenderer::createDefault();
        label->addStyleName(ACCESSORY_LABEL_STYLE);
        label->setTouchable(false);
        label->setText(accessoryLabelFunction(_data));
        replaceAccessory(label);
    } else if (accessory()) {
        replaceAccessory(nullptr);
    }
}

void ItemRenderer::replaceAccessory(DisplayObjectPtr accessory) {
    // Reused loaders and labels are passed in again at each refresh, and would be disposed below
    // without this.
    if (accessory == _accessory.object()) {
        return;
    }
    if (DisplayObject* former = _accessory.get()) {
        former->removeFromParent(true);
    }
    _accessory.show(std::move(accessory));
    // A new accessory is assumed to be enabled, so in a disabled row the running or next commit
    // disables it.
    _isShownEnabled = true;
    invalidate();
}

double ItemRenderer::finiteAccessoryGap() const {
    const double own = givenOr(_accessoryGap, gap());
    // Measuring needs a finite number: an infinite accessory gap falls back to the button's gap,
    // and to 0 if that is infinite too.
    return own < INFINITE ? own : gap() < INFINITE ? gap() : 0;
}

Size ItemRenderer::measureAccessory(double room) {
    if (auto* text = dynamic_cast<TextRenderer*>(_accessory.get()); text && text->wordWrap()) {
        text->setMaxWidth(std::max(room, 0.0));
    }
    return measureObject(*_accessory.get());
}

Size ItemRenderer::measureContent() {
    if (!_accessory.get()) {
        return ToggleButton::measureContent();
    }
    const bool isRow = isHorizontal(_accessoryPosition);
    const double room = widthLimit() - padding().horizontal();
    const double between = finiteAccessoryGap();
    // The accessory comes first because its width narrows the label. With a limit of 300, padding
    // of 20, an accessory of 40 and a gap of 10, icon and label get 230.
    const Size part = measureAccessory(room);
    _bodySize = measureIconAndLabel(isRow ? room - part.width - between : room);
    if (isRow) {
        return {_bodySize.width + between + part.width, std::max(_bodySize.height, part.height)};
    }
    return {std::max(_bodySize.width, part.width), _bodySize.height + between + part.height};
}

void ItemRenderer::arrangeContent(const Rectangle& area) {
    if (!_accessory.get()) {
        arrangeIconAndLabel(area);
        return;
    }
    // The gap is passed as set, even if infinite, unlike the finite one used for measuring.
    const auto [part, body] = placePair(area, measureObject(*_accessory.get()), _bodySize, _accessoryPosition,
                                        givenOr(_accessoryGap, gap()), horizontalAlign(), verticalAlign());
    arrangeIconAndLabel({body.x, body.y, _bodySize.width, _bodySize.height});
    // The offset is added after placing, so it moves the accessory without changing the row's size
    // or the label's place.
    placeObject(*_accessory.get(), part.x + _accessoryOffset.x, part.y + _accessoryOffset.y);
}

} // namespace platform
