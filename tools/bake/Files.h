#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

using Path = std::filesystem::path;

/// A fault in a file, worded like a compiler's message so that editors can jump to it.
class FileError : public std::runtime_error {
public:
    FileError(const Path& file, std::string_view problem);
};

std::string readFile(const Path& file);

/// Creates missing folders on the way.
void writeFile(const Path& file, std::string_view bytes);

pugi::xml_document readXml(const Path& file);
std::string toText(const pugi::xml_document& document);

} // namespace bake
