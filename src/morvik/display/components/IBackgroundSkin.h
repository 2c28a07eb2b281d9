#pragma once

#include "platform/display/tree/DisplayObject.h"

namespace morvik {

/// Has a skin that is drawn behind everything else.
class IBackgroundSkin : public virtual platform::Object {
public:
    virtual const platform::DisplayObjectPtr& backgroundSkin() const = 0;
    virtual void setBackgroundSkin(platform::DisplayObjectPtr skin) = 0;
};

} // namespace morvik
