#include "bake/Mastering.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr double CEILING_DECIBELS = -2; // lossy encoding raises peaks a little

void scale(Frame& frame, double gain) {
    for (float& sample : frame) {
        sample *= static_cast<float>(gain);
    }
}

/// Catches a miscounted bar or a stale length, which cutting and padding would otherwise hide.
void checkLength(const Sound& take, const SoundTarget& target) {
    const auto threshold = static_cast<float>(peakOf(take) * toAmplitude(-30));
    const auto last = std::find_if(take.rbegin(), take.rend(), [&](const Frame& f) { return level(f) > threshold; });
    const double heard = toSeconds(static_cast<std::size_t>(take.rend() - last));

    constexpr double CLOSING_REST = 0.5;
    const double ringOut = target.isLoop ? 1.5 : 0;
    if (heard == 0 || heard < target.seconds - CLOSING_REST || heard > target.seconds + ringOut) {
        throw std::runtime_error(fmt::format("sounds for {:.2f} s but is stated as {} s", heard, target.seconds));
    }
}

void foldIntoLoop(Sound& sound, std::size_t length) {
    for (std::size_t i = length; i < sound.size(); ++i) {
        sound[i % length][0] += sound[i][0];
        sound[i % length][1] += sound[i][1];
    }
    sound.resize(length);
}

void cutAndFade(Sound& sound, std::size_t length) {
    sound.resize(length);
    const std::size_t fade = length / 8;
    for (std::size_t i = 0; i < fade; ++i) {
        scale(sound[length - 1 - i], static_cast<double>(i) / static_cast<double>(fade));
    }
}

/// Ducks smoothly before and after each peak that would pass the ceiling.
void limit(Sound& sound, bool isLoop) {
    const double ceiling = toAmplitude(CEILING_DECIBELS);
    const double attackPerFrame = 1 / static_cast<double>(toFrames(0.005));
    const double releasePerFrame = 1 / static_cast<double>(toFrames(0.08));

    const std::size_t length = sound.size();
    std::vector<double> gains(length);
    std::ranges::transform(sound, gains.begin(), [&](const Frame& frame) {
        return ceiling / std::max(static_cast<double>(level(frame)), ceiling);
    });

    // Going round a loop twice carries the ramps across its seam.
    const std::size_t steps = isLoop ? 2 * length : length;
    for (std::size_t i = 1; i < steps; ++i) {
        gains[i % length] = std::min(gains[i % length], gains[(i - 1) % length] + releasePerFrame);
    }
    for (std::size_t i = steps - 1; i > 0; --i) {
        gains[(i - 1) % length] = std::min(gains[(i - 1) % length], gains[i % length] + attackPerFrame);
    }
    for (std::size_t i = 0; i < length; ++i) {
        scale(sound[i], gains[i]);
    }
}

} // namespace

Sound master(Sound take, const SoundTarget& target) {
    if (!target.isLoop) {
        take.erase(take.begin(), take.begin() + static_cast<std::ptrdiff_t>(onsetOf(take)));
    }
    checkLength(take, target);
    if (target.isLoop) {
        foldIntoLoop(take, toFrames(target.seconds));
    } else {
        cutAndFade(take, toFrames(target.seconds));
    }

    // Limiting takes back some of the gain, so the target is approached in a few passes.
    constexpr int PASSES = 3;
    for (int pass = 0; pass < PASSES; ++pass) {
        const double gain = toAmplitude(target.loudness - loudnessOf(take, target.isLoop));
        for (Frame& frame : take) {
            scale(frame, gain);
        }
        limit(take, target.isLoop);
    }
    return take;
}

} // namespace bake
