/*
 * Reads and writes whole files and converts between XML text and documents, turning a failed open,
 * write or parse into a FileError that names the path.
 */
#include "bake/Files.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace bake {

FileError::FileError(const Path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: error: {}", file.string(), problem)) {}

std::string readFile(const Path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw FileError(file, "cannot be read");
    }
    std::ostringstream bytes;
    // An empty file sets the fail bit on `bytes` here, yet str() still returns the empty string.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    // A bare file name has an empty parent path; making it absolute first gives a real folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Without the flush, a full disk might show only in the destructor, which reports nothing.
    if (!(stream << bytes << std::flush)) {
        throw FileError(file, "cannot be written");
    }
}

pugi::xml_document readXml(const Path& file) {
    pugi::xml_document document;
    if (const auto result = document.load_file(file.c_str()); !result) {
        throw FileError(file, fmt::format("{} at byte {}", result.description(), result.offset));
    }
    return document;
}

std::string toText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return std::move(text).str();
}

} // namespace bake
