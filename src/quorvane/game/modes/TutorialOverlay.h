#pragma once

#include "platform/display/tree/Image.h"
#include "platform/display/tree/Quad.h"
#include "platform/kit/buttons/Button.h"

#include <memory>

namespace morvik {
class InterfacePlane;
}

namespace platform {
class AnimationClock;
}

namespace quorvane {

/// The controls and pictures that the tutorial's steps show. Only the three buttons at the bottom take touches.
struct TutorialOverlay {
    using ButtonPtr = std::shared_ptr<platform::Button>;
    using QuadPtr = std::shared_ptr<platform::Quad>;
    using Picture = std::shared_ptr<platform::Image>;

    /// The animations play on `clock`.
    TutorialOverlay(morvik::InterfacePlane& plane, platform::AnimationClock& clock);

    // They dim a part of the screen.
    QuadPtr leftQuad;
    QuadPtr rightQuad;
    QuadPtr topQuad;

    // A picture above a message.
    ButtonPtr btnMessage;
    ButtonPtr btnLeftDash;
    ButtonPtr btnRightDash;

    ButtonPtr btnPrev;
    ButtonPtr btnNext;
    ButtonPtr btnExit;

    Picture mTap;
    Picture mTap2;
    Picture mDrag;
    Picture imgGoals;
    Picture mDmg;
};

} // namespace quorvane
