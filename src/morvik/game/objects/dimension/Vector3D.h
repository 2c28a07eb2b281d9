#pragma once

namespace morvik {

/// A position or a movement: x to the right, y down the screen and towards the viewer, z up from the ground.
/// w is the rotation, in radians.
struct Vector3D {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;

    friend constexpr bool operator==(const Vector3D&, const Vector3D&) = default;
};

} // namespace morvik
