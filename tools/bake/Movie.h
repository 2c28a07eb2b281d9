#pragma once

#include "bake/Sheet.h"

#include <set>
#include <string>

namespace bake {

/// The timeline of a movie. Its source may ease between keys; the player only interpolates
/// linearly, so eased stretches are written out frame by frame.
class Movie {
public:
    explicit Movie(Path script);

    /// The pictures that the layers show.
    std::set<std::string> regionNames() const;

    /// The movie file: a signature line, the XML description, a NUL byte and the sheet as a PNG.
    std::string encode(const Sheet& sheet) const;

private:
    void writeLayer(pugi::xml_node source, pugi::xml_node target) const;

    Path _script;
    pugi::xml_document _document;
    pugi::xml_node _root;
};

} // namespace bake
