/*
 * Evaluates an easing curve at one point. The call operator settles the ends, then builds each way
 * from the shape's ease-in curve alone: an ease-out is that curve turned half round, and an
 * ease-in-out joins a half-size copy of each. A new shape therefore needs only its ease-in form.
 */
#include "platform/core/Ease.h"

#include <cmath>

namespace platform {

namespace {

/// A fall and three ever lower hops, all on parabolas of one curvature.
double bounceOutCurve(double progress) {
    const auto hop = [progress](double middle, double apex) {
        const double offset = progress - middle / 2.75;
        // 7.5625 is 2.75 squared, so an offset of 0.5 / 2.75 adds 0.25: hop(1.5, 0.75) is 1 at
        // both its ends and meets its neighbours there.
        return 7.5625 * offset * offset + apex;
    };
    if (progress < 1 / 2.75) {
        return hop(0, 0);
    }
    if (progress < 2 / 2.75) {
        return hop(1.5, 0.75);
    }
    return progress < 2.5 / 2.75 ? hop(2.25, 0.9375) : hop(2.625, 0.984375);
}

} // namespace

double Ease::operator()(double progress) const {
    // The exponential curve needs this, as it gives 2^-10 at 0 and not 0.
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    if (_way == Way::InOut) {
        return progress < 0.5 ? easeIn(2 * progress) / 2 : 1 - easeIn(2 - 2 * progress) / 2;
    }
    return _way == Way::In ? easeIn(progress) : 1 - easeIn(1 - progress);
}

double Ease::easeIn(double progress) const {
    switch (_shape) {
    case Shape::Expo:
        return std::exp2(10 * (progress - 1));
    case Shape::Back:
        return progress * progress * ((_parameter + 1) * progress - _parameter);
    case Shape::Bounce:
        return 1 - bounceOutCurve(1 - progress);
    case Shape::Power:
        break;
    }
    double power = progress;
    // Order 0 skips the loop and stays linear; order 2 multiplies twice and gives the cube.
    for (int order = 0; order < _parameter; ++order) {
        power *= progress;
    }
    return power;
}

} // namespace platform
