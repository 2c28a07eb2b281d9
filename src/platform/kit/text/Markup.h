#pragma once

#include "platform/display/text/TextLayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Paragraph {
    std::string text{};
    double indent = 0;
    std::optional<Color> color{};
    std::optional<double> size{};
    std::optional<TextAlign> align{};
};

/// One paragraph for each line of a plain text.
std::vector<Paragraph> splitParagraphs(std::string_view text);

/// Reads line breaks, `<br>`, `<p align>`, `<li>`, `<textformat indent blockindent leftmargin>`, `<font color size>`
/// and the usual entities. A paragraph has the look of its first character; other tags are dropped.
std::vector<Paragraph> parseMarkup(std::string_view markup);

} // namespace platform
