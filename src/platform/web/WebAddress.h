#pragma once

#include <string_view>

namespace platform {

/// Whether the text is an absolute http or https address with a host, and without blanks or control characters.
bool isWebAddress(std::string_view address);

} // namespace platform
