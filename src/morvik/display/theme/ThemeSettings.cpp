/*
 * Makes overlay factories for pop-ups and takes the picker row's style name from the toolkit.
 */
#include "morvik/display/theme/ThemeSettings.h"

#include "platform/display/tree/Quad.h"
#include "platform/kit/list/PickerList.h"

namespace morvik {

const std::string_view ThemeSettings::PICKER_LIST_ITEM_RENDERER = platform::PickerList::ITEM_RENDERER_STYLE;

platform::DisplayObjectFactory ThemeSettings::buildPopUpOverlayFunc(platform::Color color, double alpha) {
    // Captures by value, so the factory stays usable after this call returns.
    return [color, alpha] {
        constexpr double SIDE = 100;
        auto overlay = platform::create<platform::Quad>(SIDE, SIDE, color);
        overlay->setAlpha(alpha);
        return overlay;
    };
}

} // namespace morvik
