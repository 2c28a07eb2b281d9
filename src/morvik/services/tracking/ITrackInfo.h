#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"

#include <string_view>

namespace morvik {

/// Something that can describe itself in an analytics event.
class ITrackInfo : public virtual platform::Object {
public:
    /// Adds its parameters for events of `type` to `returnObject`, keeping what is there, and gives it back.
    virtual platform::Value::Map getTrackInfo(std::string_view type, platform::Value::Map returnObject) = 0;
};

} // namespace morvik
