#pragma once

#include "platform/core/Bytes.h"

#include <string>
#include <string_view>

namespace platform {

/// Writes every byte but the unreserved characters of RFC 3986 as "%" and two upper-case digits.
std::string percentEncode(std::string_view text);
/// A "%" that starts no escape stays as it is, and so does a "+".
std::string percentDecode(std::string_view text);

/// RFC 4648, padded and on one line.
std::string encodeBase64(ByteView bytes);
/// The padding may be missing; any other character outside the alphabet is an error.
Bytes decodeBase64(std::string_view text);

} // namespace platform
