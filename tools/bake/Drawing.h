#pragma once

#include "bake/Files.h"

#include <vector>

namespace bake {

/// An SVG source.
class Drawing {
public:
    /// `defaultDensity`, in pixels per point, holds unless the root element has a `data-density`.
    Drawing(Path file, double defaultDensity);

    double density() const { return _density; }

    /// The drawing sees the shared `parts` as if they lay beside it; of two with one name, the first.
    /// Fails on a reference that leads nowhere, where the rasteriser would silently draw nothing.
    void rasterise(const Path& png, const std::vector<Path>& parts) const { rasterise(png, parts, _density); }

    /// As above, at `density` pixels per point whatever the drawing asks for.
    void rasterise(const Path& png, const std::vector<Path>& parts, double density) const;

    /// Draws a square drawing as a square of `pixels` on a side, as a desktop's icon theme wants it.
    void rasteriseSquare(const Path& png, const std::vector<Path>& parts, int pixels) const;

private:
    void checkReference(const std::string& reference, const Path& folder) const;

    Path _file;
    pugi::xml_document _document;
    double _width;
    double _height;
    double _density;
};

} // namespace bake
