/*
 * Passes colour and alpha writes on to a display object, then puts the pinned vertices of a quad
 * back on top. Tweens reach the values by name through the property table. A write to red, green
 * or blue rebuilds the whole colour from the stored one, so the three channels can be tweened side
 * by side.
 */
#include "morvik/display/animation/TweenDummy.h"

#include "platform/display/tree/Quad.h"

#include <array>

namespace morvik {
namespace {

constexpr int QUAD_VERTICES = 4;

/// Only quads have vertices; any other target goes without.
template <class Number, class Setter>
void pinVertices(platform::DisplayObject* target, const std::vector<Number>& values, Setter set) {
    // An empty list, a null target or one that is not a quad gives null here, and the loop then
    // does nothing.
    auto* quad = values.empty() ? nullptr : dynamic_cast<platform::Quad*>(target);
    for (int vertex = 0; quad && vertex < QUAD_VERTICES && vertex < std::ssize(values); ++vertex) {
        // Negative entries, such as FOLLOW, are skipped, but 0 is written because it is a real
        // value: black, or fully transparent. With {-1, 0xFF0000} only vertex 1 is pinned.
        if (const Number value = values[static_cast<std::size_t>(vertex)]; value >= 0) {
            set(*quad, vertex, value);
        }
    }
}

} // namespace

TweenDummy::TweenDummy(platform::DisplayObject& target) : _target(&target) {
    if (const auto* tintable = dynamic_cast<platform::Tintable*>(&target)) {
        setColor(tintable->color());
    }
    setAlpha(target.alpha());
}

void TweenDummy::setAlpha(double alpha) {
    _alpha = alpha;
    if (_target) {
        _target->setAlpha(alpha);
    }
    pinVertices(_target.get(), _vertexAlphas,
                [](platform::Quad& quad, int vertex, double value) { quad.setVertexAlpha(vertex, value); });
}

void TweenDummy::setColor(platform::Color color) {
    _color = color;
    if (auto* tintable = dynamic_cast<platform::Tintable*>(_target.get())) {
        tintable->setColor(color);
    }
    // Has to follow the write above, which gives all vertices one colour and so wipes the pinned
    // ones.
    pinVertices(_target.get(), _vertexColors, [](platform::Quad& quad, int vertex, std::int64_t value) {
        quad.setVertexColor(vertex, static_cast<platform::Color>(value));
    });
}

TweenDummy& TweenDummy::setVertexColor(std::vector<std::int64_t> colors) {
    _vertexColors = std::move(colors);
    return *this;
}

TweenDummy& TweenDummy::setVertexAlpha(std::vector<double> alphas) {
    _vertexAlphas = std::move(alphas);
    return *this;
}

platform::Property TweenDummy::property(std::string_view name) {
    using Entry = platform::PropertyEntry<TweenDummy>;
    static constexpr std::array TABLE{
        Entry::of<&TweenDummy::alpha, &TweenDummy::setAlpha>("alpha"),
        Entry::of<&TweenDummy::color, &TweenDummy::setColor>("color"),
        Entry::of<&TweenDummy::red, &TweenDummy::setRed>("red"),
        Entry::of<&TweenDummy::green, &TweenDummy::setGreen>("green"),
        Entry::of<&TweenDummy::blue, &TweenDummy::setBlue>("blue"),
    };
    return platform::Property::find(TABLE, *this, name);
}

} // namespace morvik
