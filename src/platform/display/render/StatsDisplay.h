#pragma once

#include "platform/display/tree/DisplayObject.h"

namespace platform {

/// Frames a second (green) over draw calls (amber), in block digits that need no font.
class StatsDisplay : public DisplayObject {
public:
    void countFrame(double seconds, int drawCalls);

    Rectangle boundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter, const Matrix& matrix, double alpha) override;

private:
    double _seconds = 0;
    int _frames = 0;
    int _framesPerSecond = 0;
    int _drawCalls = 0;
};

} // namespace platform
