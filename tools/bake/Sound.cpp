/*
 * Converts between seconds and frames and between amplitude and decibels, and moves sound to and
 * from files by copying the bytes of its frames unchanged.
 */
#include "bake/Sound.h"

#include <algorithm>
#include <cmath>

namespace bake {

std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

double toSeconds(std::size_t frames) {
    return static_cast<double>(frames) / SAMPLE_RATE;
}

double toDecibels(double amplitude) {
    // Half of full scale gives about -6 dB, and silence gives minus infinity.
    return 20 * std::log10(amplitude);
}

double toAmplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

float level(const Frame& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

Sound readRawSound(const Path& file) {
    const std::string bytes = readFile(file);
    // The division rounds down, so an incomplete last frame is dropped.
    Sound sound(bytes.size() / sizeof(Frame));
    std::copy_n(bytes.data(), sound.size() * sizeof(Frame), reinterpret_cast<char*>(sound.data()));
    return sound;
}

void writeRawSound(const Path& file, const Sound& sound) {
    writeFile(file, {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(Frame)});
}

} // namespace bake
