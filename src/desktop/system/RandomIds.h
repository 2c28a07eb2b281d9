#pragma once

#include "platform/host/UniqueIds.h"

namespace desktop {

/// Version 4 UUIDs from the cryptographic generator.
class RandomIds : public platform::UniqueIds {
public:
    std::string next() override;
};

} // namespace desktop
