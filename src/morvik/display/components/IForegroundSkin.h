#pragma once

#include "platform/display/tree/DisplayObject.h"

namespace morvik {

/// Has a skin that is drawn just above the background.
class IForegroundSkin : public virtual platform::Object {
public:
    virtual const platform::DisplayObjectPtr& foregroundSkin() const = 0;
    virtual void setForegroundSkin(platform::DisplayObjectPtr skin) = 0;
};

} // namespace morvik
