/*
 * Hands on only the text of an unheard error event, not its type or id.
 */
#include "platform/core/Event.h"

#include "platform/core/UncaughtErrors.h"

namespace platform {

void ErrorEvent::onUnheard() const {
    reportUncaughtError(_text);
}

} // namespace platform
