#pragma once

#include "morvik/game/cycle/ICycle.h"

namespace morvik {

/// Feeds a recorder from one source of input, while it is connected.
class IController : public virtual ICycle {
public:
    virtual bool isConnected() const = 0;
    /// Both give false when there was nothing to do. Keys that are down stay down.
    virtual bool connect() = 0;
    virtual bool disconnect() = 0;
};

} // namespace morvik
