#pragma once

#include "bake/Sound.h"

#include <span>
#include <string>

namespace bake {

/// What a finished sound must be like.
struct SoundTarget {
    double seconds = 0;
    double loudness = 0; ///< LUFS: a loop's average, or the loudest tenth of a second of any other sound.
    bool isLoop = false;
};

struct Measurements {
    double seconds = 0;
    double peak = 0;     ///< dB below full scale, as a negative number.
    double loudness = 0; ///< As in SoundTarget.
    double onset = 0;    ///< Seconds until the sound can be heard.

    /// The jump from the last sample to what follows (the first sample in a loop, else silence), relative
    /// to the steepest step close by. Up to about 1 it is part of the waveform; well above, it is a click.
    double seam = 0;
};

double peakOf(std::span<const Frame> sound);
double loudnessOf(const Sound& sound, bool isLoop);

/// The first frame within 40 dB of the sound's peak.
std::size_t onsetOf(const Sound& sound);

Measurements measure(const Sound& sound, bool isLoop);

/// One complaint for each way in which a sound misses its target.
std::vector<std::string> findFaults(const Measurements& measured, const SoundTarget& target);

} // namespace bake
