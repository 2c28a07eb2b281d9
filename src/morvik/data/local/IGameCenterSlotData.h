#pragma once

#include "morvik/data/local/ILocalData.h"

namespace morvik {

/// A save slot of the game center.
class IGameCenterSlotData : public ILocalData {
public:
    virtual int slotID() const = 0;
    virtual void setSlotID(int slotID) = 0;

    /// Merges the server's copy into the slot.
    virtual platform::Value syncWith(const platform::Value& serverData) = 0;
};

} // namespace morvik
