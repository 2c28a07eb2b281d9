/*
 * Collects quads as transformed, tinted vertices and hands them to the renderer in batches.
 * Painting resets the batch, lets the root draw itself through the methods here and flushes what
 * remains. Each drawing method first settles the sheet and smoothing, which may flush, and only
 * then appends its four vertices. Plain quads take their colour from a sheet's white spot where it
 * has one, so that they can share a batch with textured quads.
 */
#include "platform/display/render/Painter.h"

#include "platform/display/texture/Texture.h"
#include "platform/display/tree/DisplayObject.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

struct Tint {
    std::uint8_t red, green, blue, alpha;
};

Tint premultiplied(Color color, float alpha) {
    // Alpha becomes a level from 0 to 256, so that full alpha leaves a channel unchanged: (255 *
    // 256 + 128) >> 8 is 255. At an alpha of 0.5, 255 becomes 128.
    const auto level = static_cast<int>(alpha * 256);
    const auto scaled = [level](int channel) { return static_cast<std::uint8_t>((channel * level + 128) >> 8); };
    return {scaled(redOf(color)), scaled(greenOf(color)), scaled(blueOf(color)), scaled(255)};
}

Vertex vertexAt(Point position, Tint tint, double u, double v) {
    return {static_cast<float>(position.x), static_cast<float>(position.y), tint.red, tint.green, tint.blue, tint.alpha,
            static_cast<float>(u),          static_cast<float>(v)};
}

} // namespace

void Painter::paint(DisplayObject& root, const Matrix& matrix, const std::optional<Rectangle>& clip) {
    // Forget whatever a failed paint left: its sheet may be gone.
    _used = 0;
    _sheet = nullptr;
    _clip = clip;
    // The renderer is told directly, because `setClip` would see no change once `_clip` is
    // assigned.
    _renderer.setClip(clip);
    if (root.isVisible()) {
        root.render(*this, root.transform().then(matrix), root.alpha());
    }
    flush();
}

void Painter::drawQuad(const Matrix& matrix, const Rectangle& area, const Corners& corners, double alpha) {
    // A sheet without a white spot cannot supply a plain colour, so its batch ends and one without
    // a sheet begins.
    if (_sheet && !_sheet->whiteSpot) {
        switchTo(nullptr, _smoothing);
    }
    const Point spot = _sheet ? *_sheet->whiteSpot : Point{};
    append(matrix, area, {spot.x, spot.y, 0, 0}, corners, alpha);
}

void Painter::drawTextured(const Matrix& matrix, const Rectangle& area, const TextureSheet& sheet, const Rectangle& uv,
                           const Corners& corners, double alpha, Smoothing smoothing) {
    if (&sheet != _sheet || smoothing != _smoothing) {
        switchTo(&sheet, smoothing);
    }
    append(matrix, area, uv, corners, alpha);
}

void Painter::drawTexture(const Matrix& matrix, const Rectangle& frame, const Texture& texture, const Corners& corners,
                          double alpha, Smoothing smoothing) {
    if (texture.sheet()) {
        drawTextured(matrix, texture.areaIn(frame), *texture.sheet(), texture.uv(), corners, alpha, smoothing);
    }
}

void Painter::setClip(const std::optional<Rectangle>& clip) {
    if (clip != _clip) {
        // The quads gathered so far belong to the old clip and have to be drawn before the
        // renderer learns of the new one.
        flush();
        _clip = clip;
        _renderer.setClip(clip);
    }
}

int Painter::takeDrawCalls() {
    return std::exchange(_drawCalls, 0);
}

void Painter::switchTo(const TextureSheet* sheet, Smoothing smoothing) {
    // A batch without a sheet holds nothing but plain quads, so every open vertex can be pointed
    // at the white spot of the new sheet and no draw call is spent.
    if (!_sheet && sheet && sheet->whiteSpot) {
        // The plain quads gathered so far can be drawn from this sheet too.
        for (Vertex& vertex : std::span(_vertices).first(_used)) {
            vertex.u = static_cast<float>(sheet->whiteSpot->x);
            vertex.v = static_cast<float>(sheet->whiteSpot->y);
        }
    } else {
        flush();
    }
    _sheet = sheet;
    _smoothing = smoothing;
}

void Painter::append(const Matrix& matrix, const Rectangle& area, const Rectangle& uv, const Corners& corners,
                     double alpha) {
    // The size starts at 4096 and doubles, and `_used` grows by four, so both are multiples of
    // four: if they differ, there is room for a whole quad. The pointer is taken after this, since
    // growing moves the vertices.
    if (_used == _vertices.size()) {
        constexpr std::size_t FIRST_SIZE = 4096;
        _vertices.resize(std::max(2 * _used, FIRST_SIZE));
    }
    Vertex* quad = &_vertices[_used];
    _used += 4;

    const auto tintOf = [&](std::size_t corner) {
        return premultiplied(corners.colors[corner], corners.alphas[corner] * static_cast<float>(alpha));
    };
    const Tint first = tintOf(0);
    const bool isUniform = corners.isUniform;
    // Only one corner needs the full matrix. The edges are directions, which the translation does
    // not affect, and the other corners are sums of them.
    const Point origin = matrix.apply(Point{area.x, area.y});
    const Point across{matrix.a * area.width, matrix.b * area.width};
    const Point down{matrix.c * area.height, matrix.d * area.height};
    const Rectangle source = uv; // a copy, which the writes below cannot alias
    quad[0] = vertexAt(origin, first, source.left(), source.top());
    quad[1] = vertexAt(origin + across, isUniform ? first : tintOf(1), source.right(), source.top());
    quad[2] = vertexAt(origin + down, isUniform ? first : tintOf(2), source.left(), source.bottom());
    quad[3] = vertexAt(origin + across + down, isUniform ? first : tintOf(3), source.right(), source.bottom());
}

void Painter::flush() {
    // An empty batch costs no draw call, so callers may flush freely.
    if (_used > 0) {
        _renderer.drawQuads(_sheet ? _sheet->gpuTexture() : nullptr, _smoothing, std::span(_vertices).first(_used));
        _used = 0;
        ++_drawCalls;
    }
}

} // namespace platform
