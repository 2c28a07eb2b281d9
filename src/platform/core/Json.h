#pragma once

#include "platform/core/Value.h"

#include <string>
#include <string_view>

namespace platform {

/// Throws an `Error` that names the line and column when the text is malformed, or when it is nested absurdly deep.
Value parseJson(std::string_view text);

/// As `parseJson`, but absent in place of the error.
Value tryParseJson(std::string_view text);

/// Absent map entries are left out; whatever JSON cannot hold is written as null.
std::string toJson(const Value& value);

} // namespace platform
