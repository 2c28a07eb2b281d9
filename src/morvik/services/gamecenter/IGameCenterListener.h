#pragma once

#include "platform/core/Value.h"

namespace morvik {

/// Hears how signing in to a game center, and its save slots, get on.
class IGameCenterListener : public virtual platform::Object {
public:
    virtual void onGameCenterStart() = 0;
    virtual void onGameCenterSetupSucceeded() = 0;
    virtual void onGameCenterSignInStart() = 0;
    virtual void onGameCenterSignInSucceeded() = 0;
    virtual void onGameCenterSignInFailed() = 0;
    virtual void onSlotSynced(int stateKey, const platform::Value& data) = 0;
    virtual void onSlotSaved(int stateKey, const platform::Value& data) = 0;
    virtual void onSlotDeleted(int stateKey) = 0;
};

} // namespace morvik
