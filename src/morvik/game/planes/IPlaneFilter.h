#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"

namespace platform {
class Painter;
} // namespace platform

namespace morvik {

/// Decides how a plane is drawn: moved, faded, several times over, or between drawings of its own.
class IPlaneFilter {
public:
    using DrawPlane = platform::Callback<void(const platform::Matrix& matrix, double alpha)>;

    virtual ~IPlaneFilter() = default;

    virtual void render(platform::Painter& painter, const platform::Matrix& matrix, double alpha,
                        const DrawPlane& drawPlane) = 0;
};

} // namespace morvik
