/*
 * Styles a target by its names, else by the default function.
 */
#include "platform/kit/core/StyleProvider.h"

namespace platform {

void StyleProviderBase::applyTo(Stylable& target) const {
    bool isStyled = false;
    for (std::size_t i = 0; i < target.styleNameList().size(); ++i) { // the list may grow meanwhile
        if (const auto found = _byName.find(target.styleNameList()[i]); found != _byName.end()) {
            found->second(target);
            isStyled = true;
        }
    }
    // A target with only unregistered names still gets the default.
    if (!isStyled && _default) {
        _default(target);
    }
}

void StyleProviderBase::clear() {
    _default = nullptr;
    _byName.clear();
}

} // namespace platform
