#pragma once

#include "platform/host/DeviceFacts.h"

namespace quorvane {

/// What a host tells the running application about itself.
platform::AppDescriptor appDescriptor();

/// Starts the game on the current runtime, inside one release scope.
void launch();

} // namespace quorvane
