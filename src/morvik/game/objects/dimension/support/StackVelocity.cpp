/*
 * Adds up the advances of the velocities on each axis and turns them into a single moveBy() on the
 * coordination. init() registers the velocities as children of this node, and the same objects
 * stay in the axis lists for summing and stopping. Reading the deltas changes nothing, so the move
 * can be made from them before the node's update restarts them.
 */
#include "morvik/game/objects/dimension/support/StackVelocity.h"

#include "morvik/game/cycle/Lists.h"
#include "morvik/game/objects/dimension/ICoordination.h"

#include <utility>

namespace morvik {

namespace {

double sumOfDeltas(const StackVelocity::Velocities& velocities) {
    double sum = 0;
    visitBackward(velocities, [&sum](const VelocityProperty& velocity) { sum += velocity.delta(); });
    return sum;
}

} // namespace

StackVelocity::StackVelocity(ICoordination& coordination, Velocities x, Velocities y, Velocities z)
    : _coordination(&coordination), _vectorX(std::move(x)), _vectorY(std::move(y)), _vectorZ(std::move(z)) {}

// The mirror flips the sum and leaves the velocities as they are, so turning round needs no change
// to them.
double StackVelocity::deltaX() const {
    return _coordination->isMirrorX() ? -sumOfDeltas(_vectorX) : sumOfDeltas(_vectorX);
}

double StackVelocity::deltaY() const {
    return _coordination->isMirrorY() ? -sumOfDeltas(_vectorY) : sumOfDeltas(_vectorY);
}

double StackVelocity::deltaZ() const {
    return sumOfDeltas(_vectorZ);
}

// Only the velocities' share follows the mirror. With x mirrored, velocities advancing 3 and -1,
// an additionalX of 5 and a carried x of 1, the move is -2 + 5 + 1 = 4.
void StackVelocity::moveCoordinationBy(const ICoordination* reference, double additionalX, double additionalY,
                                       double additionalZ) {
    const Vector3D carried = reference ? reference->recordMovement() : Vector3D{};
    _coordination->moveBy(deltaX() + additionalX + carried.x, deltaY() + additionalY + carried.y,
                          deltaZ() + additionalZ + carried.z);
}

void StackVelocity::stopAll(bool stopX, bool stopY, bool stopZ) {
    const auto stop = [](VelocityProperty& velocity) { velocity.stop(); };
    if (stopX) {
        visitBackward(_vectorX, stop);
    }
    if (stopY) {
        visitBackward(_vectorY, stop);
    }
    if (stopZ) {
        visitBackward(_vectorZ, stop);
    }
}

void StackVelocity::init() {
    // Keeps a second call from registering the velocities twice.
    if (isInited()) {
        return;
    }
    for (const Velocities* axis : {&_vectorX, &_vectorY, &_vectorZ}) {
        for (auto velocity = axis->rbegin(); velocity != axis->rend(); ++velocity) {
            registerItem(*velocity);
        }
    }
    NodeCycle::init();
}

void StackVelocity::reset(std::string_view type) {
    NodeCycle::reset(type);
    stopAll();
}

void StackVelocity::dispose() {
    NodeCycle::dispose();
    stopAll();
}

bool StackVelocity::destroy(bool validateDispose) {
    if (isDestroy()) {
        return false;
    }
    // Stopping needs the lists still filled, so they are cleared last. Another call returns false
    // and changes nothing.
    stopAll();
    NodeCycle::destroy(validateDispose);
    _vectorX.clear();
    _vectorY.clear();
    _vectorZ.clear();
    return true;
}

} // namespace morvik
