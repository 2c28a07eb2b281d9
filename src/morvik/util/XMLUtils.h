#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvik {

/// Copies texts out of a parsed document, so that they outlive it.
class XMLUtils {
public:
    static XMLUtils& CURRENT_UTILS();

    std::string getUTF(std::string_view value) const { return cleanMasterString(value); }
    std::string cleanMasterString(std::string_view str) const { return std::string(str); }
    /// None for the empty text.
    std::optional<std::string> getUTFBytes(std::string_view value) const;
};

} // namespace morvik
