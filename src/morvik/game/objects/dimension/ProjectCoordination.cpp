/*
 * Projects a point on a ground with depth onto a flat picture, for a body and a shadow that follow
 * it. Once its own move is applied, `update` turns y into a depth and derives a scale, a sideways
 * shift and a lift from it. These go to the followers as scales and snap offsets, and the
 * followers move there at their own update.
 */
#include "morvik/game/objects/dimension/ProjectCoordination.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace morvik {

namespace {

constexpr double MIN_SHADOW_ALPHA = 0.4;
constexpr double MAX_SHADOW_ALPHA = 0.9;
/// The share of the suppression that applies however low the object is.
constexpr double MIN_SUPPRESSION = 0.5;

void scaleEvenly(ICoordination& coordination, double scale) {
    coordination.setScaleX(scale);
    coordination.setScaleY(scale);
}

} // namespace

ProjectCoordination& ProjectCoordination::setTargets(ICoordination* body, ICoordination* shadow) {
    const auto adopt = [this](platform::Ref<ICoordination>& slot, ICoordination* target, std::string_view warning) {
        // Null keeps the earlier target, so one of the two can be replaced alone.
        if (!target) {
            return;
        }
        target->snap(this);
        slot = target;
        if (!target->registry()) {
            platform::logLine(warning);
        }
    };
    adopt(_bodyCoordination, body, "[WARNING] Body position not register.");
    adopt(_shadowCoordination, shadow, "[WARNING] Shadow position not register.");
    return *this;
}

ProjectCoordination& ProjectCoordination::setProjectDetails(ProjectDetails details) {
    _details = std::move(details);
    return *this;
}

void ProjectCoordination::reset(std::string_view type) {
    BaseCoordination::reset(type);
    // A follower's own reset may have ended its snapping, so both are tied to this coordination
    // again.
    setTargets(_bodyCoordination.get(), _shadowCoordination.get());
}

bool ProjectCoordination::update() {
    BaseCoordination::update();
    if (!_bodyCoordination && !_shadowCoordination) {
        platform::logLine("[WARNING] Projection targets not set.");
    } else if (!platform::isGiven(_details.originY)) {
        platform::logLine("[WARNING] Projection details not set.");
    } else {
        updateScale();
    }
    return true;
}

void ProjectCoordination::updateScale() {
    const Vector3D& ground = currentPosition();
    // With `originY` 100 and `maxY` 300, a y of 150 gives 0.25. The two must differ, as their
    // difference is the divisor.
    const double depth = std::clamp((ground.y - _details.originY) / (_details.maxY - _details.originY), 0.0, 1.0);
    // At depth 0.25, ratio 0.5 and 200 left of `originX`, the shift is 0.75 * 0.5 * 200 = 75 to
    // the right. At full depth it is 0.
    const double offsetX = _details.originOffsetXRatio == 0
                               ? 0
                               : (1 - depth) * _details.originOffsetXRatio * (_details.originX - ground.x);
    // A `minScale` of 0.6 gives 0.7 at depth 0.25 and 1 at full depth.
    const double scale = _details.minScale + depth * (1 - _details.minScale);
    const double lift = liftAt(scale);

    _shadowAlpha = std::clamp(1 - lift / _details.maxZ, MIN_SHADOW_ALPHA, MAX_SHADOW_ALPHA);
    if (ICoordination* body = _bodyCoordination.get()) {
        // Up is negative y, hence the minus. The shadow gets no lift and stays on the ground.
        body->setSnapOffset(offsetX, -lift);
        scaleBody(*body, scale);
    }
    if (ICoordination* shadow = _shadowCoordination.get()) {
        shadow->setSnapOffset(offsetX, 0);
        // The shadow grows with height, up to double size at `maxZ`.
        scaleEvenly(*shadow, scale * (1 + std::clamp(ground.z / _details.maxZ, 0.0, 1.0)));
    }
}

double ProjectCoordination::liftAt(double scale) const {
    double lift = z();
    if (_details.isSuppressedFunc && _details.isSuppressedFunc()) {
        const double byDepth = std::clamp(std::pow(scale * scale, 2 * _details.suppressStrength), 0.0, 1.0);
        // At scale 1, strength 1 and half of `maxZ`, both factors give 1 * 0.5, so half of
        // `suppressZ` is taken off.
        const double byHeight = std::max(MIN_SUPPRESSION, std::pow(z() / _details.maxZ, _details.suppressStrength));
        lift -= byDepth * byHeight * _details.suppressZ;
    }
    return std::max(lift, _details.minZ);
}

void ProjectCoordination::scaleBody(ICoordination& body, double scale) const {
    // As depth ends at 1, this needs a `minScale` above 1.
    if (scale > 1) {
        // Grows by half the remaining distance at each update.
        const double enlargement = std::max(scale * scale * _details.enlargeStrength, 1.0);
        // The body's present scale is the starting point: from 1 towards 1.8 it goes to 1.4, then
        // 1.6.
        scale = (body.scaleX() + scale * enlargement) / 2;
    }
    scaleEvenly(body, scale);
}

} // namespace morvik
