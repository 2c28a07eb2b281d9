#pragma once

#include "morvik/display/designer/RegionNames.h"
#include "platform/display/tree/Quad.h"

#include <memory>

namespace morvik {
class InterfacePlane;
}

namespace quorvane {

/// A white bar that sweeps open over a place of the HUD, and leaves a text there.
class RevealBar {
public:
    RevealBar(morvik::InterfacePlane& plane, const morvik::RegionNames& place);

    void reveal(platform::DisplayObject& text, double delay);

private:
    std::shared_ptr<platform::Quad> _bar;
    double _fullScale;
};

} // namespace quorvane
