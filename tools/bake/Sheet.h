#pragma once

#include "bake/Image.h"

#include <string>
#include <vector>

namespace bake {

/// Pictures packed into one texture: an atlas, or the sheet of a movie.
class Sheet {
public:
    static constexpr int MAX_SIDE = 4096;

    /// Each region's edge is repeated this far outwards, so filtering never picks up a neighbour.
    static constexpr int EXTRUSION = 2;

    /// Adds a picture without its clear margins.
    void addTrimmed(std::string name, Image image, double density);

    /// Adds a picture whose every pixel must keep its place.
    void addWhole(std::string name, Image image);

    /// Packs the pictures, describes each in a `region` element under `description` and returns the texture.
    Image pack(pugi::xml_node description) const;

private:
    struct Picture {
        std::string name;
        Image image;
        Rect kept;
        double density;
    };

    void add(Picture picture);

    std::vector<Picture> _pictures;
};

} // namespace bake
