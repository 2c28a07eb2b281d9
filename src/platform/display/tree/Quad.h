#pragma once

#include "platform/display/render/Corners.h"
#include "platform/display/tree/DisplayObject.h"
#include "platform/display/tree/Tintable.h"

namespace platform {

/// A coloured rectangle. Vertices 0 to 3 are top left, top right, bottom left and bottom right.
///
/// By name, also: color.
class Quad : public DisplayObject, public Tintable {
public:
    Quad(double width, double height, Color color = WHITE);

    /// The colour of vertex 0. Setting it colours all four.
    Color color() const override { return _corners.colors[0]; }
    void setColor(Color color) override;

    // A vertex outside 0 to 3 is an error.
    Color vertexColor(int vertex) const;
    void setVertexColor(int vertex, Color color);
    double vertexAlpha(int vertex) const;
    void setVertexAlpha(int vertex, double alpha);

    Rectangle boundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter, const Matrix& matrix, double alpha) override;
    Property property(std::string_view name) override;

protected:
    Size naturalSize() const { return _naturalSize; }
    void setNaturalSize(Size size) { _naturalSize = size; }
    const Corners& corners() const { return _corners; }

private:
    Size _naturalSize;
    Corners _corners;
};

} // namespace platform
