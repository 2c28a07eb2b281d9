#pragma once

#include "morvik/data/responses/TriggeredFunc.h"
#include "platform/display/texture/Texture.h"
#include "platform/display/tree/DisplayObject.h"

#include <string>

namespace morvik {

/// Describes a button of a box or a screen, or a row of a list.
class IResponseData : public virtual platform::Object {
public:
    virtual platform::TexturePtr texture() const = 0;
    virtual std::string label() const = 0;
    /// A style name for the button; may be empty.
    virtual std::string style() const = 0;
    /// Read by list rows only, as is the icon.
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool isEnabled) = 0;
    virtual const TriggeredFunc& triggeredFunc() const = 0;
    virtual platform::DisplayObjectPtr icon() const = 0;
    virtual IResponseData& setIcon(platform::DisplayObjectPtr icon) = 0;
};

} // namespace morvik
