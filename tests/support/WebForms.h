#pragma once

#include "platform/host/WebTransport.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

using FormFields = std::map<std::string, std::string>;

/// The pairs of a query or a form, decoded once.
FormFields fieldsOf(std::string_view form);
FormFields queryOf(std::string_view address);
/// The path of an absolute address as it is written, without its first "/".
std::string pathOf(std::string_view address);
/// Empty when the request has no such header.
std::string headerOf(const WebRequest& request, std::string_view name);

} // namespace platform
