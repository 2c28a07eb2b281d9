#pragma once

#include <string_view>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace platform {

/// An error when the text is malformed.
pugi::xml_document parseXml(std::string_view text);

/// Reads the same in any locale; `fallback` when there is no such attribute.
double numberAttribute(const pugi::xml_node& element, const char* name, double fallback = 0);

} // namespace platform
