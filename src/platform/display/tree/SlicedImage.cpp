/*
 * Draws a texture as up to nine cells, with caps at the edges and a middle that takes up the rest.
 * `render` picks one scale for the caps, `cut` turns it into four edges per axis, in the texture
 * and in the image, and the loop pairs them cell by cell. Resizing changes only the size held
 * here, so it moves the cuts and leaves the transform alone.
 */
#include "platform/display/tree/SlicedImage.h"

#include "platform/display/render/Painter.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

/// Where the three slices of one axis begin and end, in the texture and in the image.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

// Without caps there is nothing to fit, so the infinite result drops out of the caller's `min`.
double largestCapScale(double capsLength, double targetLength) {
    return capsLength > 0 ? targetLength / capsLength : INFINITE;
}

Cuts cut(double sourceLength, double middleStart, double middleEnd, double targetLength, double capScale) {
    const double firstCap = middleStart;
    // A middle that ends beyond the texture leaves no last cap, not a negative one.
    const double lastCap = std::max(sourceLength - middleEnd, 0.0);
    // Caps of 10 and 10 at scale 1 in a target of 15 get scale 0.75: the edges are 0, 7.5, 7.5 and
    // 15, and the middle vanishes. Without caps the sum is 0, so a positive target never leads to
    // the division.
    if ((firstCap + lastCap) * capScale > targetLength) {
        capScale = targetLength / (firstCap + lastCap);
    }
    return {{0, middleStart, middleEnd, sourceLength},
            {0, firstCap * capScale, targetLength - lastCap * capScale, targetLength}};
}

} // namespace

SlicedImage::SlicedImage(SlicedTexture slices, double textureScale)
    : _slices(std::move(slices)), _textureScale(textureScale) {
    readjustSize();
}

void SlicedImage::readjustSize() {
    if (!_slices.texture) {
        throw Error("A sliced image needs a texture.");
    }
    _size = {_slices.texture->width() * _textureScale, _slices.texture->height() * _textureScale};
}

Rectangle SlicedImage::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rectangle{0, 0, _size.width, _size.height});
}

void SlicedImage::render(Painter& painter, const Matrix& matrix, double alpha) {
    // Put as a negation so that a NaN size is turned away too.
    if (!_slices.texture || !(_size.width > 0 && _size.height > 0)) {
        return;
    }
    const Texture& texture = *_slices.texture;
    const Rectangle& grid = _slices.grid;
    double capScale = _textureScale;
    if (_slices.kind == SlicedTexture::Kind::Horizontal) {
        // A texture 20 high in an image 40 high gets caps twice as wide; `cut` shrinks them again
        // if the width is too small.
        capScale = _size.height / texture.height();
    } else if (_slices.kind == SlicedTexture::Kind::Vertical) {
        capScale = _size.width / texture.width();
    } else {
        // Both ways alike, so that the corners of a small image stay round.
        capScale = std::min({capScale, largestCapScale(texture.width() - grid.width, _size.width),
                             largestCapScale(texture.height() - grid.height, _size.height)});
    }
    const Cuts columns = cut(texture.width(), grid.left(), grid.right(), _size.width, capScale);
    const Cuts rows = cut(texture.height(), grid.top(), grid.bottom(), _size.height, capScale);

    const Corners corners(_color);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rectangle{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            // Skips cells without area, such as a middle squeezed out by its caps.
            if (const Rectangle target = cell(columns.target, rows.target); !target.isEmpty()) {
                painter.drawTexture(matrix, target, texture.part(cell(columns.source, rows.source)), corners, alpha,
                                    _smoothing);
            }
        }
    }
}

Property SlicedImage::property(std::string_view name) {
    static constexpr std::array TABLE{
        PropertyEntry<SlicedImage>::of<&SlicedImage::color, &SlicedImage::setColor>("color")};
    const Property own = Property::find(TABLE, *this, name);
    return own ? own : DisplayObject::property(name);
}

} // namespace platform
