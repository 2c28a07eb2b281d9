/*
 * Measures a sound's length, peak, loudness, onset and seam, and lists where those figures miss a
 * target. Peak, onset and seam work on the raw frames, while loudness first filters them and keeps
 * a running total of their energy. Gathering the figures and judging them are separate steps, so
 * the second needs only the measurements and not the sound.
 */
#include "bake/Meter.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

// A second-order filter that carries two values from one sample to the next. Samples must arrive
// in order, and each channel needs an instance of its own. The feedback leaves out the leading
// coefficient, taken as 1.
class Biquad {
public:
    Biquad(const std::array<double, 3>& forward, const std::array<double, 2>& feedback)
        : _forward(forward), _feedback(feedback) {}

    double operator()(double input) {
        const double output = _forward[0] * input + _state[0];
        // The right-hand side is built in full before the assignment, so _state[1] is still the
        // old value.
        _state = {_forward[1] * input - _feedback[0] * output + _state[1], _forward[2] * input - _feedback[1] * output};
        return output;
    }

private:
    std::array<double, 3> _forward;
    std::array<double, 2> _feedback;
    std::array<double, 2> _state{};
};

/// Element i is the energy of the first i frames as the ear weighs it (ITU-R BS.1770, at 44.1 kHz).
std::vector<double> accumulateEnergy(const Sound& sound) {
    const Biquad shelf({1.530841230, -2.650979995, 1.169079080}, {-1.663655113, 0.712595428});
    const Biquad highPass({1, -2, 1}, {-1.989169674, 0.989199036});
    // Copies give left and right separate filter states.
    std::array shelves{shelf, shelf};
    std::array highPasses{highPass, highPass};

    std::vector<double> energy{0};
    energy.reserve(sound.size() + 1);
    for (const Frame& frame : sound) {
        const double left = highPasses[0](shelves[0](static_cast<double>(frame[0])));
        const double right = highPasses[1](shelves[1](static_cast<double>(frame[1])));
        energy.push_back(energy.back() + left * left + right * right);
    }
    return energy;
}

// Subtracts channel by channel before taking the level, since two frames can be equally loud and
// still lie far apart.
double stepBetween(const Frame& from, const Frame& to) {
    return static_cast<double>(level({to[0] - from[0], to[1] - from[1]}));
}

double seamOf(const Sound& sound, bool isLoop) {
    // The cap keeps the indices below from running past the start of a very short sound. The sound
    // must not be empty, which measure() checks first.
    const std::size_t reach = std::min(toFrames(0.002), sound.size());
    // This floor also keeps the division at the end from being by zero when the surroundings are
    // silent.
    double steepest = toAmplitude(-46); // smaller steps are inaudible even in silence
    for (std::size_t i = 1; i < reach; ++i) {
        steepest = std::max(steepest, stepBetween(sound[sound.size() - i - 1], sound[sound.size() - i]));
        if (isLoop) {
            steepest = std::max(steepest, stepBetween(sound[i - 1], sound[i]));
        }
    }
    return stepBetween(sound.back(), isLoop ? sound.front() : Frame{}) / steepest;
}

} // namespace

double peakOf(std::span<const Frame> sound) {
    float peak = 0;
    for (const Frame& frame : sound) {
        peak = std::max(peak, level(frame));
    }
    return static_cast<double>(peak);
}

double loudnessOf(const Sound& sound, bool isLoop) {
    const std::vector<double> energy = accumulateEnergy(sound);
    // For a loop the window is the whole sound. The totals never fall, so the maximum below is
    // then the last one and the result is an average.
    const std::size_t window = isLoop ? sound.size() : toFrames(0.1);
    double most = 0;
    for (std::size_t end = 1; end < energy.size(); ++end) {
        // The difference of two totals is the energy of the frames between them. Near the start
        // min() shortens the stretch to what exists, but the division below still uses the full
        // window, as if silence came before. Complete silence gives minus infinity.
        most = std::max(most, energy[end] - energy[end - std::min(end, window)]);
    }
    constexpr double CALIBRATION = -0.691;
    return CALIBRATION + 10 * std::log10(most / static_cast<double>(window));
}

std::size_t onsetOf(const Sound& sound) {
    const auto threshold = static_cast<float>(peakOf(sound) * toAmplitude(-40));
    // In a silent sound no frame exceeds the threshold of 0, so the result is the number of
    // frames.
    const auto first = std::ranges::find_if(sound, [&](const Frame& frame) { return level(frame) > threshold; });
    return static_cast<std::size_t>(first - sound.begin());
}

Measurements measure(const Sound& sound, bool isLoop) {
    if (sound.empty()) {
        throw std::runtime_error("the sound is empty");
    }
    return {.seconds = toSeconds(sound.size()),
            .peak = toDecibels(peakOf(sound)),
            .loudness = loudnessOf(sound, isLoop),
            .onset = toSeconds(onsetOf(sound)),
            .seam = seamOf(sound, isLoop)};
}

// Collects complaints instead of stopping at the first, so one run shows all that is wrong; an
// empty list means the target is met.
std::vector<std::string> findFaults(const Measurements& measured, const SoundTarget& target) {
    std::vector<std::string> faults;
    const auto require = [&](bool isMet, const char* complaint) {
        if (!isMet) {
            faults.emplace_back(complaint);
        }
    };
    // Comparing whole frames forgives a stated length that falls between two of them.
    require(toFrames(measured.seconds) == toFrames(target.seconds), "is not of its stated length");
    // Mastering holds peaks to -2 dB, which leaves 1.7 dB for what lossy encoding adds.
    require(measured.peak <= -0.3, "clips");
    require(std::abs(measured.loudness - target.loudness) <= 1, "is more than 1 LU off its loudness");
    require(measured.onset <= 0.01, "starts later than 10 ms");
    require(measured.seam <= 1.5, "clicks at its end");
    return faults;
}

} // namespace bake
