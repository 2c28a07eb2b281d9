#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

struct Vertex {
    float x;
    float y;
    std::uint8_t red; // premultiplied
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;
    float u;
    float v;
};

enum class Smoothing { None, Bilinear };

/// Pixels on the graphics device. It must not outlive its renderer.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
};

/// Draws in the pixels of the screen that the game sees; the host maps these onto its window.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Premultiplies the bitmap's alpha on the way.
    virtual std::unique_ptr<GpuTexture> upload(const Bitmap& bitmap) = 0;

    virtual void beginFrame(Color background) = 0;
    virtual void endFrame() = 0;

    /// In place of a frame: draws into a transparent picture of that size, one of its pixels to a unit.
    virtual void beginPicture(int width, int height) = 0;
    virtual Bitmap endPicture() = 0;

    /// Limits what is drawn from now on. Every frame and picture begins without a limit.
    virtual void setClip(const std::optional<Rectangle>& clip) = 0;

    /// One draw call. Each quad is four vertices: top left, top right, bottom left, bottom right.
    /// Without a texture the quads are plain.
    virtual void drawQuads(GpuTexture* texture, Smoothing smoothing, std::span<const Vertex> vertices) = 0;

    virtual std::string driverInfo() const = 0;
};

} // namespace platform
