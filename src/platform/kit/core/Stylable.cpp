/*
 * Holds the style names of an object and has its style provider run the matching functions on it.
 */
#include "platform/kit/core/Stylable.h"

#include "platform/display/tree/DisplayObject.h"
#include "platform/kit/core/StyleProvider.h"

#include <algorithm>

namespace platform {

bool Stylable::hasStyleName(std::string_view name) const {
    return std::find(_styleNames.begin(), _styleNames.end(), name) != _styleNames.end();
}

void Stylable::addStyleName(std::string_view name) {
    // The order of adding is kept, as it is the order in which the style functions run.
    if (!name.empty() && !hasStyleName(name)) {
        _styleNames.emplace_back(name);
    }
}

const StyleProviderBase* Stylable::styleProvider() const {
    return _styleProvider ? _styleProvider.get() : defaultStyleProvider();
}

void Stylable::setStyleProvider(std::shared_ptr<const StyleProviderBase> provider) {
    _styleProvider = std::move(provider);
}

DisplayObject& Stylable::displayObject() {
    // A cast across to another base of the full object: it throws for a class that is no display
    // object.
    return dynamic_cast<DisplayObject&>(*this);
}

void Stylable::applyStyle() {
    // A style function may set another provider: the one that styles keeps its functions until it is done.
    const std::shared_ptr<const StyleProviderBase> styling = _styleProvider;
    if (const StyleProviderBase* provider = styleProvider()) {
        provider->applyTo(*this);
    }
}

} // namespace platform
