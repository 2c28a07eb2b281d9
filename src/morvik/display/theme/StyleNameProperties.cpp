#include "morvik/display/theme/StyleNameProperties.h"

#include "platform/core/Log.h"

namespace morvik {

void StyleNameProperties::add(std::string_view styleName, std::string_view propertyName, platform::Value value) {
    _properties[std::string(styleName)].push_back({std::string(propertyName), std::move(value)});
}

void StyleNameProperties::apply(std::string_view styleName, const Writer& write) const {
    const auto found = _properties.find(styleName);
    if (found == _properties.end()) {
        return;
    }
    for (const ObjectProperty& property : found->second) {
        if (!write(property)) {
            platform::logLine(NOT_APPLIED, styleName, property.propertyName);
        }
    }
}

} // namespace morvik
