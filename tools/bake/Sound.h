#pragma once

#include "bake/Files.h"

#include <array>
#include <vector>

namespace bake {

inline constexpr int SAMPLE_RATE = 44100;

/// The left and right sample of one instant; full scale is 1.
using Frame = std::array<float, 2>;
using Sound = std::vector<Frame>;

std::size_t toFrames(double seconds);
double toSeconds(std::size_t frames);
double toDecibels(double amplitude);
double toAmplitude(double decibels);

/// The magnitude of the louder channel.
float level(const Frame& frame);

/// Raw sound is headerless stereo in native 32-bit floats, as SoX and FluidSynth exchange it.
Sound readRawSound(const Path& file);
void writeRawSound(const Path& file, const Sound& sound);

} // namespace bake
