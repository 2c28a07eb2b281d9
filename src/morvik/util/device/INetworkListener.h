/*
 * Receives the outcome of a network check, as available or unavailable.
 */
#pragma once

#include "platform/core/Object.h"

namespace morvik {

class INetworkListener : public virtual platform::Object {
public:
    virtual void onNetworkAvailable() = 0;
    virtual void onNetworkUnavailable() = 0;
};

} // namespace morvik
