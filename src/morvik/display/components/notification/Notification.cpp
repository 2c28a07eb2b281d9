/*
 * Hands the message, the icon and the touch setting to the button it derives from.
 */
#include "morvik/display/components/notification/Notification.h"

namespace morvik {

Notification::Notification(std::string_view message, platform::DisplayObjectPtr icon, bool touchable) {
    setLabel(message);
    setDefaultIcon(std::move(icon));
    setTouchable(touchable);
}

} // namespace morvik
