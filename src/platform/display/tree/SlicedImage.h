#pragma once

#include "platform/display/texture/SlicedTexture.h"
#include "platform/display/tree/DisplayObject.h"
#include "platform/display/tree/Tintable.h"

namespace platform {

/// A 3- or 9-slice image. It has a size of its own: the middle stretches, and the caps keep their size
/// until they no longer fit.
///
/// By name, also: color.
class SlicedImage : public DisplayObject, public Tintable {
public:
    explicit SlicedImage(SlicedTexture slices, double textureScale = 1);

    const SlicedTexture& slices() const { return _slices; }
    /// Takes the size of the texture times the texture scale.
    void readjustSize();

    double width() const override { return _size.width; }
    double height() const override { return _size.height; }
    void setWidth(double width) override { _size.width = width; }
    void setHeight(double height) override { _size.height = height; }

    Color color() const override { return _color; }
    void setColor(Color color) override { _color = color; }
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }

    Rectangle boundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter, const Matrix& matrix, double alpha) override;
    Property property(std::string_view name) override;

private:
    SlicedTexture _slices;
    double _textureScale;
    Size _size;
    Color _color = WHITE;
    Smoothing _smoothing = Smoothing::Bilinear;
};

} // namespace platform
