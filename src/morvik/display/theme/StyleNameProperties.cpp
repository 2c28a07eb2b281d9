#include "morvik/display/theme/StyleNameProperties.h"

#include "platform/core/Log.h"

#include <cstddef>

namespace morvik {

void StyleNameProperties::add(std::string_view styleName, std::string_view propertyName, platform::Value value) {
    _properties[std::string(styleName)].push_back({std::string(propertyName), std::move(value)});
}

void StyleNameProperties::apply(std::string_view styleName, const Writer& write) const {
    const auto found = _properties.find(styleName);
    if (found == _properties.end()) {
        return;
    }
    // By index, each as a copy: a property written may dispatch, and its handler may add to this style.
    for (std::size_t i = 0; i < found->second.size(); ++i) {
        const ObjectProperty property = found->second[i];
        if (!write(property)) {
            platform::logLine(NOT_APPLIED, styleName, property.propertyName);
        }
    }
}

} // namespace morvik
