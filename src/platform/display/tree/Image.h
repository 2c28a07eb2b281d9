#pragma once

#include "platform/display/texture/Texture.h"
#include "platform/display/tree/Quad.h"

namespace platform {

/// A quad that shows a texture, at first in the size of the texture's untrimmed frame.
class Image : public Quad {
public:
    /// A missing texture is an error.
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return _texture; }
    /// The image keeps its size until `readjustSize`.
    void setTexture(TexturePtr texture);
    void readjustSize();

    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }

    void render(Painter& painter, const Matrix& matrix, double alpha) override;

private:
    TexturePtr _texture;
    Rectangle _drawnArea; // where the trimmed pixels lie in the own space
    Smoothing _smoothing = Smoothing::Bilinear;
};

} // namespace platform
