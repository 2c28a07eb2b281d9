#pragma once

#include "platform/core/Bytes.h"

namespace desktop {

/// From the cryptographic generator; an error when the system has none.
platform::Bytes randomBytes(std::size_t count);

} // namespace desktop
