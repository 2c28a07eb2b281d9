/*
 * Draws numbers from 0 up to, but not including, 1 from an engine seeded once per object.
 */
#pragma once

#include "platform/host/Random.h"

#include <random>

namespace desktop {

class SystemRandom : public platform::Random {
public:
    double next() override { return std::uniform_real_distribution<double>()(_engine); }

private:
    std::mt19937_64 _engine{std::random_device()()};
};

} // namespace desktop
