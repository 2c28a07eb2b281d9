#include "bake/Drawing.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace bake {

namespace {

bool hasId(const pugi::xml_document& document, const std::string& id) {
    return !document.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); }).empty();
}

/// What an attribute points at, as "file#id" with either half optional; empty for most attributes.
std::string referenceIn(pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    const std::string_view value = attribute.value();
    if (name == "href" || name == "xlink:href") {
        return std::string(value);
    }
    if (constexpr std::string_view OPENING = "url("; value.starts_with(OPENING)) {
        const auto target = value.substr(std::min(value.find_first_not_of("'\"", OPENING.size()), value.size()));
        return std::string(target.substr(0, target.find_first_of("'\")")));
    }
    return {};
}

bool runsSuccessfully(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

Drawing::Drawing(Path file, double defaultDensity)
    : _file(std::move(file)), _document(readXml(_file)),
      _density(_document.child("svg").attribute("data-density").as_double(defaultDensity)) {
    const pugi::xml_node root = _document.child("svg");
    if (root.attribute("width").as_double() <= 0 || root.attribute("height").as_double() <= 0) {
        throw FileError(_file, "needs an <svg> root with a width and a height");
    }
    if (_density <= 0) {
        throw FileError(_file, "data-density must be a positive number");
    }
}

void Drawing::rasterise(const Path& png, const std::vector<Path>& parts) const {
    // rsvg-convert refuses to read from a folder above the drawing's, so all is gathered in one.
    const Path folder = png.string() + ".parts";
    const Path copy = folder / _file.filename();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(_file, copy);
    for (const Path& part : parts) {
        std::filesystem::copy(part, folder / part.filename(), std::filesystem::copy_options::skip_existing);
    }

    for (const pugi::xpath_node& match : _document.select_nodes("//@*")) {
        checkReference(referenceIn(match.attribute()), folder);
    }
    if (!runsSuccessfully({"rsvg-convert", fmt::format("--zoom={}", _density), "--output", png, copy})) {
        throw FileError(_file, "rsvg-convert cannot draw it");
    }
    std::filesystem::remove_all(folder);
}

void Drawing::checkReference(const std::string& reference, const Path& folder) const {
    if (reference.empty() || reference.starts_with("data:")) {
        return;
    }
    const std::size_t hash = reference.find('#');
    const std::string file = reference.substr(0, hash);
    const std::string id = hash == std::string::npos ? "" : reference.substr(hash + 1);
    const Path target = folder / file;
    const bool isFound = file.empty() ? hasId(_document, id)
                                      : std::filesystem::exists(target) && (id.empty() || hasId(readXml(target), id));
    if (!isFound) {
        throw FileError(_file, fmt::format("refers to \"{}\", which does not exist", reference));
    }
}

} // namespace bake
