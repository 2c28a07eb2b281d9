#pragma once

#include "platform/core/Bytes.h"

namespace platform {

/// RFC 2104, with SHA-1.
Bytes hmacSha1(ByteView key, ByteView message);

} // namespace platform
