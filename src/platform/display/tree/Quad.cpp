/*
 * Draws a rectangle from (0, 0) in its natural size, with a colour and an alpha at each corner
 * that the setters mask, clamp and check first.
 */
#include "platform/display/tree/Quad.h"

#include "platform/display/render/Painter.h"

#include <algorithm>

namespace platform {

namespace {

std::size_t cornerIndex(int vertex) {
    // Checked before the cast, which would turn -1 into a huge index.
    if (vertex < 0 || vertex > 3) {
        throw Error("Invalid vertex index.");
    }
    return static_cast<std::size_t>(vertex);
}

} // namespace

Quad::Quad(double width, double height, Color color) : _naturalSize{width, height}, _corners(color & WHITE) {}

void Quad::setColor(Color color) {
    // `isUniform` stays as it is, since the vertex alphas may still differ.
    _corners.colors.fill(color & WHITE);
}

Color Quad::vertexColor(int vertex) const {
    return _corners.colors[cornerIndex(vertex)];
}

void Quad::setVertexColor(int vertex, Color color) {
    _corners.colors[cornerIndex(vertex)] = color & WHITE;
    // Cleared even if all four corners end up alike; no setter here sets it again.
    _corners.isUniform = false;
}

double Quad::vertexAlpha(int vertex) const {
    return _corners.alphas[cornerIndex(vertex)];
}

void Quad::setVertexAlpha(int vertex, double alpha) {
    _corners.alphas[cornerIndex(vertex)] = static_cast<float>(std::clamp(givenOr(alpha, 0), 0.0, 1.0));
    _corners.isUniform = false;
}

Rectangle Quad::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rectangle{0, 0, _naturalSize.width, _naturalSize.height});
}

void Quad::render(Painter& painter, const Matrix& matrix, double alpha) {
    painter.drawQuad(matrix, {0, 0, _naturalSize.width, _naturalSize.height}, _corners, alpha);
}

Property Quad::property(std::string_view name) {
    static constexpr std::array TABLE{PropertyEntry<Quad>::of<&Quad::color, &Quad::setColor>("color")};
    const Property own = Property::find(TABLE, *this, name);
    // Names outside the own table fall back to the base class.
    return own ? own : DisplayObject::property(name);
}

} // namespace platform
