#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/render/Corners.h"
#include "platform/host/Renderer.h"

#include <optional>
#include <vector>

namespace platform {

class DisplayObject;
class Texture;
class TextureSheet;

/// Gathers quads into as few draw calls as it can. A batch ends only where the sheet, the smoothing or the clip
/// changes.
class Painter {
public:
    explicit Painter(Renderer& renderer) : _renderer(renderer) {}

    /// Draws a whole tree through `matrix`, inside `clip`.
    void paint(DisplayObject& root, const Matrix& matrix, const std::optional<Rectangle>& clip = {});

    void drawQuad(const Matrix& matrix, const Rectangle& area, const Corners& corners, double alpha);

    /// Draws the `uv` part of a sheet over `area`.
    void drawTextured(const Matrix& matrix, const Rectangle& area, const TextureSheet& sheet, const Rectangle& uv,
                      const Corners& corners, double alpha, Smoothing smoothing);

    /// Draws a texture with its frame stretched over `frame`.
    void drawTexture(const Matrix& matrix, const Rectangle& frame, const Texture& texture, const Corners& corners,
                     double alpha, Smoothing smoothing = Smoothing::Bilinear);

    /// In screen pixels.
    const std::optional<Rectangle>& clip() const { return _clip; }
    void setClip(const std::optional<Rectangle>& clip);

    /// How many draw calls there have been since this was last asked.
    int takeDrawCalls();

private:
    void switchTo(const TextureSheet* sheet, Smoothing smoothing);
    void append(const Matrix& matrix, const Rectangle& area, const Rectangle& uv, const Corners& corners, double alpha);
    void flush();

    Renderer& _renderer;
    std::vector<Vertex> _vertices; // only grows; the first `_used` are the open batch
    std::size_t _used = 0;
    const TextureSheet* _sheet = nullptr;
    Smoothing _smoothing = Smoothing::Bilinear;
    std::optional<Rectangle> _clip;
    int _drawCalls = 0;
};

} // namespace platform
