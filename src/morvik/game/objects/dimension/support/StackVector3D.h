/*
 * Collects competing requests into one value per axis, to be cleared with empty() before the next
 * round. Each axis is compared on its own, so the result may mix several requests.
 */
#pragma once

#include "morvik/game/objects/dimension/Vector3D.h"

namespace morvik {

/// Keeps the largest, or the smallest, of one frame's requests on each axis.
struct StackVector3D : Vector3D {
    constexpr explicit StackVector3D(double xa = 0, double ya = 0, double za = 0, double wa = 0)
        : Vector3D{xa, ya, za, wa} {}

    // Arguments left out compete as 0: on x = 3, y = -2, stackMax(5) gives x = 5 and y = 0.
    constexpr void stackMax(double xa = 0, double ya = 0, double za = 0, double wa = 0) {
        x = x >= xa ? x : xa;
        y = y >= ya ? y : ya;
        z = z >= za ? z : za;
        w = w >= wa ? w : wa;
    }

    // Starting from 0, only negative requests change an axis.
    constexpr void stackMin(double xa = 0, double ya = 0, double za = 0, double wa = 0) {
        x = x <= xa ? x : xa;
        y = y <= ya ? y : ya;
        z = z <= za ? z : za;
        w = w <= wa ? w : wa;
    }

    constexpr void empty(bool resetPosition = true, bool resetAngle = true) {
        if (resetPosition) {
            x = y = z = 0;
        }
        if (resetAngle) {
            w = 0;
        }
    }
};

} // namespace morvik
