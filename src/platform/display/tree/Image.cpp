/*
 * Shows a texture on a quad, fitting the texture's drawn area to whatever natural size the quad
 * has.
 */
#include "platform/display/tree/Image.h"

#include "platform/display/render/Painter.h"

namespace platform {

Image::Image(TexturePtr texture) : Quad(0, 0) {
    // Comes first, as it rejects a missing texture before `readjustSize` dereferences it.
    setTexture(std::move(texture));
    readjustSize();
}

void Image::setTexture(TexturePtr texture) {
    if (!texture) {
        throw Error("An image needs a texture.");
    }
    _texture = std::move(texture);
    _drawnArea = _texture->areaIn({0, 0, naturalSize().width, naturalSize().height});
}

void Image::readjustSize() {
    setNaturalSize({_texture->width(), _texture->height()});
    _drawnArea = _texture->area();
}

void Image::render(Painter& painter, const Matrix& matrix, double alpha) {
    // A texture without a sheet draws nothing.
    if (const TextureSheet* sheet = _texture->sheet().get()) {
        painter.drawTextured(matrix, _drawnArea, *sheet, _texture->uv(), corners(), alpha, _smoothing);
    }
}

} // namespace platform
