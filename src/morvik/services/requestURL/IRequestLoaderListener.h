#pragma once

#include "platform/core/Event.h"

namespace morvik {

class IRequestLoaderListener : public virtual platform::Object {
public:
    /// The event's target is the loader that holds the reply.
    virtual void onComplete(platform::Event& event) = 0;
    /// There is no event for a request that was refused for want of an address.
    virtual void onError(platform::Event* event) = 0;
};

} // namespace morvik
