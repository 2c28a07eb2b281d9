#pragma once

#include "morvik/services/tracking/ITrackInfo.h"

#include <string>

namespace morvik {

class IAdNetwork : public virtual ITrackInfo {
public:
    /// Whether the network can run on this device.
    virtual bool isSupported() const = 0;
    /// Whether one of its ads is on the screen.
    virtual bool isVisible() const = 0;
    virtual const std::string& name() const = 0;
    virtual const std::string& version() const = 0;

    /// Registers the network's ad type with the mediator, or reports that the network is not supported.
    virtual void setup() = 0;
    virtual void closeAll() = 0;
};

} // namespace morvik
