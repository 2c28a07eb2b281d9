#pragma once

#include "platform/kit/core/Insets.h"

#include <optional>

namespace morvik {

using Insets = platform::Insets;

/// Optional insets. None is not the same as zeros: applying insets also cuts a rectangle to whole numbers.
using Resize = std::optional<Insets>;

} // namespace morvik
