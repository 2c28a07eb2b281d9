/*
 * Builds an upload body as text. Variables and files gather in two separate strings, so variables
 * come first in the request whatever the order of the calls. All parts share the boundary drawn at
 * construction.
 */
#include "platform/web/MultipartForm.h"

#include "platform/core/Text.h"
#include "platform/host/Host.h"

#include <fmt/core.h>

namespace platform {
namespace {

/// Keeps a name from ending its quotation marks or its line.
std::string escapeName(std::string_view name) {
    return replaceAll(replaceAll(replaceAll(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

} // namespace

MultipartForm::MultipartForm() {
    constexpr int BOUNDARY_LENGTH = 32;
    // That is 25 letters, "a" to "y"; a random 0.5 gives 12 and so "m".
    constexpr int LETTERS = 'y' - 'a' + 1;
    for (int i = 0; i < BOUNDARY_LENGTH; ++i) {
        _boundary += static_cast<char>('a' + static_cast<int>(randomNumber() * LETTERS));
    }
}

void MultipartForm::addVariable(std::string_view name, std::string_view value) {
    _variables += part(name, value);
}

void MultipartForm::addFile(ByteView content, std::string_view fileName, std::string_view dataField,
                            std::string_view contentType) {
    // Each file is preceded by a variable that carries its name.
    _files += part("Filename", fileName);
    _files += part(dataField, asText(content),
                   fmt::format("; filename=\"{}\"\r\nContent-Type: {}", escapeName(fileName), escapeName(contentType)));
}

WebRequest MultipartForm::toRequest(std::string url) const {
    // Each part ends with a line break, so the closing boundary starts on its own line.
    return {.url = std::move(url),
            .method = "POST",
            .contentType = "multipart/form-data; boundary=" + _boundary,
            .body = _variables + _files + part("Upload", "Submit Query") + "--" + _boundary + "--"};
}

// The header is escaped, but the content goes in unchanged after the empty line.
std::string MultipartForm::part(std::string_view name, std::string_view content, std::string_view moreHeader) const {
    return fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"{}\r\n\r\n{}\r\n", _boundary,
                       escapeName(name), moreHeader, content);
}

} // namespace platform
