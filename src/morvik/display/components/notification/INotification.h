#pragma once

#include "platform/kit/core/Stylable.h"

namespace morvik {

/// Marks a control that the `NotificationManager` can show as a toast.
class INotification : public virtual platform::Stylable {};

} // namespace morvik
