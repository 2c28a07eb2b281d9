#include "bake/Glyph.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

double opacity(const Pixel& pixel) {
    return pixel.alpha / 255.0;
}

std::uint8_t blend(std::uint8_t from, std::uint8_t to, double share) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

/// How much of a pixel lies within `radius` of the ink. Partly inked pixels reach less far, which
/// carries the glyph's anti-aliasing over to the outline.
double coverageNear(const Image& ink, int x, int y, int radius) {
    constexpr double FAINTEST_INK = 0.1; // an invisible speck must not grow into a visible dot
    double coverage = 0;
    for (int row = std::max(y - radius, 0); row <= std::min(y + radius, ink.height() - 1); ++row) {
        for (int column = std::max(x - radius, 0); column <= std::min(x + radius, ink.width() - 1); ++column) {
            if (const double inked = opacity(ink.at(column, row)); inked > FAINTEST_INK) {
                coverage = std::max(coverage, radius + inked - std::hypot(column - x, row - y));
            }
        }
    }
    return std::min(coverage, 1.0);
}

} // namespace

void Glyph::pad(int margin) {
    Image padded(plain.width() + 2 * margin, plain.height() + 2 * margin);
    padded.paste(plain, plain.bounds(), margin, margin);
    plain = std::move(padded);
    left -= margin;
    top -= margin;
}

Image Glyph::outlined(int radius, Pixel colour) const {
    Image result(plain.width(), plain.height());
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const double ink = opacity(plain.at(x, y));
            result.at(x, y) = {blend(colour.red, 255, ink), blend(colour.green, 255, ink), blend(colour.blue, 255, ink),
                               blend(0, colour.alpha, coverageNear(plain, x, y, radius))};
        }
    }
    return result;
}

} // namespace bake
