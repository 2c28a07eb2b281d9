/*
 * Disposing empties every provider that the theme registered a style with.
 */
#include "platform/kit/core/Theme.h"

namespace platform {

void Theme::dispose() {
    for (StyleProviderBase* provider : _providers) {
        provider->clear();
    }
    _providers.clear();
}

} // namespace platform
