/*
 * Sets a screen's numeric properties by name, so that they can come from a map.
 */
#include "platform/kit/screen/Screen.h"

namespace platform {

void Screen::applyProperty(std::string_view name, const Value& value) {
    const Property number = property(name);
    if (!number) {
        throw Error("A screen has no property " + std::string(name) + ".");
    }
    number.set(value.toNumber());
}

} // namespace platform
