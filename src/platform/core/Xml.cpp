/*
 * Parses XML with pugixml, turning a failed parse into an exception, and reads attributes as
 * numbers.
 */
#include "platform/core/Xml.h"

#include "platform/core/Error.h"
#include "platform/core/Number.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace platform {

pugi::xml_document parseXml(std::string_view text) {
    pugi::xml_document document;
    // `load_buffer` copies the text, so the document may outlive it.
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        throw Error(fmt::format("Malformed XML at byte {}: {}.", result.offset, result.description()));
    }
    return document;
}

double numberAttribute(const pugi::xml_node& element, const char* name, double fallback) {
    const pugi::xml_attribute attribute = element.attribute(name);
    // The fallback covers a missing attribute, not one whose text is no number.
    return attribute.empty() ? fallback : textToNumber(attribute.value());
}

} // namespace platform
