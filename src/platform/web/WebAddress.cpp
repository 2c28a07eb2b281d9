/*
 * Judges the address by searching its text, without splitting it fully into parts or resolving the
 * host. `WebLoader` asks here before it sends.
 */
#include "platform/web/WebAddress.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace platform {

bool isWebAddress(std::string_view address) {
    constexpr std::string_view SEPARATOR = "://";
    constexpr std::string_view NO_HOST_BEGINS_WITH = "/?#:@\\";

    const std::size_t schemeEnd = address.find(SEPARATOR);
    if (schemeEnd == std::string_view::npos) {
        return false;
    }
    const std::string scheme = toLowerCase(address.substr(0, schemeEnd));
    const std::string_view rest = address.substr(schemeEnd + SEPARATOR.size());
    return (scheme == "http" || scheme == "https") && !rest.empty() &&
           NO_HOST_BEGINS_WITH.find(rest.front()) == std::string_view::npos &&
           std::ranges::none_of(rest, [](unsigned char c) { return c <= ' ' || c == '\x7F'; });
}

} // namespace platform
