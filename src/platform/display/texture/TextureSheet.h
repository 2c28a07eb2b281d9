#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/host/Renderer.h"

#include <memory>
#include <optional>

namespace platform {

/// One picture on the graphics device, shared by the textures that are cut from it.
class TextureSheet : public virtual Object {
public:
    TextureSheet();

    /// Asks every sheet for its pixels again, after the device lost them.
    static void restoreAll();

    void upload(const Bitmap& bitmap);
    /// Decodes a picture file and uploads it; an error when it cannot be read.
    void upload(ByteView file);

    /// Uploads the pixels again after a lost device.
    Callback<void(TextureSheet&)> onRestore;

    /// The texture coordinates of an opaque white spot, with which plain quads join this sheet's batches.
    std::optional<Point> whiteSpot;

    GpuTexture* gpuTexture() const { return _gpuTexture.get(); }
    Size pixelSize() const { return _pixelSize; }

private:
    std::unique_ptr<GpuTexture> _gpuTexture;
    Size _pixelSize;
};

} // namespace platform
