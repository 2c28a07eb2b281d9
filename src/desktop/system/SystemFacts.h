/*
 * Declares the call that gathers the facts about the device.
 */
#pragma once

#include "platform/host/DeviceFacts.h"

namespace desktop {

platform::DeviceFacts readDeviceFacts(platform::AppDescriptor application);

} // namespace desktop
