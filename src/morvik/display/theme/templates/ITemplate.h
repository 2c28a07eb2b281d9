#pragma once

#include "morvik/display/GUIDesigner.h"
#include "morvik/display/IDisplayAnimation.h"
#include "morvik/display/components/IBackgroundSkin.h"
#include "morvik/display/components/IForegroundSkin.h"
#include "morvik/display/theme/highlighters/IHighlighter.h"
#include "platform/display/animation/AnimationClock.h"
#include "platform/kit/core/Stylable.h"

#include <memory>

namespace morvik {

/// The standard frame of a screen or a box: a control that lays its children out in named regions.
class ITemplate : public virtual platform::Stylable,
                  public virtual IDisplayAnimation,
                  public virtual IBackgroundSkin,
                  public virtual IForegroundSkin {
public:
    virtual GUIDesigner& designer() = 0;
    virtual void setDesigner(GUIDesigner designer) = 0;

    /// A clock that runs while the template is on the stage.
    virtual platform::AnimationClock& juggler() = 0;

    /// Has an effect only before the template initialises.
    virtual void addHighlighter(std::unique_ptr<IHighlighter> highlighter) = 0;

    /// Adds a child on top, over the named regions if there are any, and returns it.
    virtual platform::DisplayObjectPtr addChildWithResize(platform::DisplayObjectPtr child,
                                                          const RegionNames& names = {}, const Resize& resize = {}) = 0;
};

} // namespace morvik
