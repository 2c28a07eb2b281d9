/*
 * Turns an SVG file into a PNG by running rsvg-convert on a copy in a scratch folder next to the
 * output. The constructor parses the drawing once and validates its size and density; that parsed
 * document serves the checks, while the tool reads the copied file. Each attribute that refers to
 * something is followed inside the scratch folder before the tool starts. The square variant
 * derives a zoom from the width, takes the same path and then reads the PNG back to verify its
 * size.
 */
#include "bake/Drawing.h"

#include "bake/Image.h"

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
    // Quotes and the closing bracket are cut off, so url('a.svg#b') gives a.svg#b and url(#b)
    // gives #b. The min matters for a bare "url(": the search then finds nothing, and substr would
    // throw on a start past the end.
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

// Takes the words by value because argv wants mutable pointers; they stay valid as long as no word
// is changed after the loop. A status of 0 means a normal exit with code 0, so a child killed by a
// signal also counts as a failure.
bool runsSuccessfully(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    // posix_spawnp finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

// Members are initialised in the order of their declaration, so _document must stay below _file:
// by then the parameter has been moved from and only the member holds the path. A missing root or
// attribute reads as 0 and fails the checks below.
Drawing::Drawing(Path file, double defaultDensity)
    : _file(std::move(file)), _document(readXml(_file)), _width(_document.child("svg").attribute("width").as_double()),
      _height(_document.child("svg").attribute("height").as_double()),
      _density(_document.child("svg").attribute("data-density").as_double(defaultDensity)) {
    if (_width <= 0 || _height <= 0) {
        throw FileError(_file, "needs an <svg> root with a width and a height");
    }
    if (_density <= 0) {
        throw FileError(_file, "data-density must be a positive number");
    }
}

void Drawing::rasterise(const Path& png, const std::vector<Path>& parts, double density) const {
    // rsvg-convert refuses to read from a folder above the drawing's, so all is gathered in one.
    const Path folder = png.string() + ".parts";
    const Path copy = folder / _file.filename();
    // A run that throws leaves its folder behind, since only success reaches the removal at the
    // end. Clearing it first keeps stale parts from satisfying a reference.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(_file, copy);
    for (const Path& part : parts) {
        // The drawing is already in the folder, so it also wins over a part with the same file
        // name.
        std::filesystem::copy(part, folder / part.filename(), std::filesystem::copy_options::skip_existing);
    }

    for (const pugi::xpath_node& match : _document.select_nodes("//@*")) {
        checkReference(referenceIn(match.attribute()), folder);
    }
    if (!runsSuccessfully({"rsvg-convert", fmt::format("--zoom={}", density), "--output", png, copy})) {
        throw FileError(_file, "rsvg-convert cannot draw it");
    }
    std::filesystem::remove_all(folder);
}

void Drawing::rasteriseSquare(const Path& png, const std::vector<Path>& parts, int pixels) const {
    if (_width != _height) {
        throw FileError(_file, "is not square, as an icon must be");
    }
    // A drawing 24 wide asked for at 48 pixels gets a zoom of 2. The constructor has ruled out a
    // width of 0.
    rasterise(png, parts, pixels / _width);
    // The rasteriser rounds the size that a zoom gives, and a theme files an icon by its exact size.
    if (Image::readPng(png).bounds() != Rect{0, 0, pixels, pixels}) {
        throw FileError(_file, fmt::format("cannot be drawn at exactly {0} by {0} pixels", pixels));
    }
}

void Drawing::checkReference(const std::string& reference, const Path& folder) const {
    if (reference.empty() || reference.starts_with("data:")) {
        return;
    }
    // "a.svg#b" splits into a file and an id, and "#b" leaves the file empty, which means this
    // drawing itself. "a.png" has no hash, so the whole of it is the file; without an id it need
    // only exist and is not parsed as XML.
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
