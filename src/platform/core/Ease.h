#pragma once

namespace platform {

/// A curve from (0, 0) to (1, 1). A power of order n is the polynomial of degree n + 1, so order 1 is quadratic.
class Ease {
public:
    /// Quadratic ease-out.
    constexpr Ease() = default;

    static constexpr Ease linear() { return {Shape::Power, Way::In, 0}; }
    static constexpr Ease powerIn(int order) { return {Shape::Power, Way::In, static_cast<double>(order)}; }
    static constexpr Ease powerOut(int order) { return {Shape::Power, Way::Out, static_cast<double>(order)}; }
    static constexpr Ease powerInOut(int order) { return {Shape::Power, Way::InOut, static_cast<double>(order)}; }
    static constexpr Ease expoInOut() { return {Shape::Expo, Way::InOut}; }
    static constexpr Ease backIn(double overshoot = 1.70158) { return {Shape::Back, Way::In, overshoot}; }
    static constexpr Ease backOut(double overshoot = 1.70158) { return {Shape::Back, Way::Out, overshoot}; }
    static constexpr Ease bounceIn() { return {Shape::Bounce, Way::In}; }
    static constexpr Ease bounceOut() { return {Shape::Bounce, Way::Out}; }

    /// Exactly 0 at and before 0, and exactly 1 at and after 1.
    double operator()(double progress) const;

    friend constexpr bool operator==(const Ease&, const Ease&) = default;

private:
    enum class Shape { Power, Expo, Back, Bounce };
    enum class Way { In, Out, InOut };

    constexpr Ease(Shape shape, Way way, double parameter = 0) : _shape(shape), _way(way), _parameter(parameter) {}

    double easeIn(double progress) const;

    Shape _shape = Shape::Power;
    Way _way = Way::Out;
    double _parameter = 1;
};

} // namespace platform
