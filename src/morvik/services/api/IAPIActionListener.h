#pragma once

#include "platform/core/Object.h"

#include <memory>

namespace morvik {

/// Hears how a web API action ended. The argument is that action; a login also passes itself.
///
/// An action owns its listener, so a listener that its maker has dropped still hears the reply. The listener
/// must therefore not own the action: it points at it with a `Ref`.
class IAPIActionListener : public virtual platform::Object {
public:
    virtual void onAPIActionSucceeded(platform::Object& action) = 0;
    virtual void onAPIActionFailed(platform::Object& action) = 0;
};

using APIActionListenerPtr = std::shared_ptr<IAPIActionListener>;

} // namespace morvik
