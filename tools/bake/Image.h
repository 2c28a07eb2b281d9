#pragma once

#include "bake/Files.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// A colour with straight (not premultiplied) alpha, laid out as in a PNG.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel OPAQUE_WHITE{255, 255, 255, 255};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    static Image readPng(const Path& file);
    std::string toPng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    Rect bounds() const { return {0, 0, _width, _height}; }

    Pixel& at(int x, int y) { return _pixels[index(x, y)]; }
    const Pixel& at(int x, int y) const { return _pixels[index(x, y)]; }

    /// The visible pixels and, where the image has room, one clear pixel around them, which keeps
    /// their edge smooth when drawn scaled or rotated. A blank image gives its first pixel.
    Rect inkBounds() const;

    /// Copies `area` of `source` to (x, y) and repeats its edge pixels `extrusion` times outwards.
    void paste(const Image& source, const Rect& area, int x, int y, int extrusion = 0);

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace bake
