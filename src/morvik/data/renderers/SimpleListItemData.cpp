/*
 * Keeps the state of a plain row, in which the accessory's value is held as a function whether it
 * is fixed or computed.
 */
#include "morvik/data/renderers/SimpleListItemData.h"

namespace morvik {

SimpleListItemData::SimpleListItemData(platform::TexturePtr texture, std::string_view label,
                                       AccessoryFactory accessoryFactory)
    : ResponseData(std::move(texture), label), _accessoryFactory(std::move(accessoryFactory)) {
    if (!_accessoryFactory) {
        // The bound method is virtual, so a subclass's override makes the accessory, although the
        // binding is done here, before the subclass is constructed.
        _accessoryFactory = platform::guarded(this, &SimpleListItemData::defaultAccessoryFactory);
    }
}

void SimpleListItemData::setAccessoryFactory(AccessoryFactory factory) {
    _accessoryFactory = std::move(factory);
    // Counts even when the same factory is set again. The factory from the constructor has
    // revision 0.
    ++_accessoryFactoryRevision;
}

platform::Value SimpleListItemData::accessoryPropertyValue() const {
    return _accessoryPropertyValue ? _accessoryPropertyValue(*this) : platform::Value();
}

void SimpleListItemData::setAccessoryPropertyValue(platform::Value value) {
    // The function ignores the item. It takes the place of one given to
    // setAccessoryPropertyFunction(), and the reverse, so the last one set counts.
    _accessoryPropertyValue = [value = std::move(value)](const IListItemData&) { return value; };
}

SimpleListItemData& SimpleListItemData::setAccessoryProperty(std::string_view name, platform::Value value) {
    setAccessoryPropertyValue(std::move(value));
    setAccessoryPropertyName(name);
    return *this;
}

bool SimpleListItemData::hasItemRendererSize() const {
    // One side is enough: after setItemRendererSize(200) the height is not a number, yet the row
    // has a size.
    return platform::isGiven(_rendererWidth) || platform::isGiven(_rendererHeight);
}

SimpleListItemData& SimpleListItemData::setItemRendererSize(double width, double height) {
    _rendererWidth = width;
    _rendererHeight = height;
    return *this;
}

SimpleListItemData& SimpleListItemData::setStorage(std::any value) {
    _storage = std::move(value);
    return *this;
}

} // namespace morvik
