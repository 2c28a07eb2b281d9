#pragma once

#include <functional>
#include <string>

namespace quorvane {

struct Contender {
    std::string name;
    std::function<void()> runOnce;
};

enum class Timing { Cpu, Wall };

/// The median time of `ours` over that of `baseline`. They take many short turns, so that whatever else the machine
/// is doing weighs on both alike.
double timeRatio(const Contender& ours, const Contender& baseline, Timing timing);

} // namespace quorvane
