#pragma once

#include "morvik/display/designer/Insets.h"
#include "morvik/display/designer/RegionNames.h"
#include "platform/display/tree/DisplayObject.h"

namespace morvik {

/// The owner of a template: a screen or a box, whose children go into the template.
class ITemplateListener : public virtual platform::Object {
public:
    /// The template has built its regions: time to lay out the content. Runs once.
    virtual void templateInitializeHandler() = 0;
    virtual void addChildAt(platform::DisplayObjectPtr child, int index) = 0;
    virtual platform::DisplayObjectPtr addChildWithResize(platform::DisplayObjectPtr child,
                                                          const RegionNames& names = {}, const Resize& resize = {}) = 0;
};

} // namespace morvik
