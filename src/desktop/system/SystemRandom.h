#pragma once

#include "platform/host/Random.h"
#include "platform/host/UniqueIds.h"

#include <random>

namespace desktop {

class SystemRandom : public platform::Random {
public:
    double next() override { return std::uniform_real_distribution<double>()(_engine); }

private:
    std::mt19937_64 _engine{std::random_device()()};
};

/// Version 4 UUIDs from the cryptographic generator.
class RandomIds : public platform::UniqueIds {
public:
    std::string next() override;
};

} // namespace desktop
