/*
 * Mixes the playing sources, and if asked the sound already in the stream, into 16-bit samples.
 * One mutex guards the list, the sources' progress and the volumes, and is held for a whole mix,
 * so changes fall between two mixes. Each block is summed in floats and limited only at the end.
 */
#include "desktop/audio/Mixdown.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace desktop {
namespace {

// Counted in samples over both speakers. It must stay even, so that each block starts with the
// first speaker.
constexpr std::size_t BLOCK_SIZE = 512;
constexpr double MAX_GAIN = 16;

using Gains = std::array<float, Mixdown::SPEAKERS>;

/// Panning turns the far speaker down and leaves the near one as it is.
Gains gainsOf(platform::SoundTransform transform, double globalVolume) {
    const double wanted = transform.volume * globalVolume;
    // The comparison is false for NaN, so that a NaN volume is silent, like a negative one. A
    // volume of 0.8 with a pan of 0.5 gives 0.4 and 0.8.
    const double volume = wanted > 0 ? std::min(wanted, MAX_GAIN) : 0;
    const double pan = std::isnan(transform.pan) ? 0 : std::clamp(transform.pan, -1.0, 1.0);
    return {static_cast<float>(volume * std::min(1.0, 1 - pan)), static_cast<float>(volume * std::min(1.0, 1 + pan))};
}

void accumulate(std::span<float> sums, std::span<const std::int16_t> samples, const Gains& gains) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sums[i] += static_cast<float>(samples[i]) * gains[i % gains.size()];
    }
}

// A source of 300 samples with two passes fills a block of 512 with 300 and then 212, and gives
// its last 88 to the next block.
void accumulate(std::span<float> sums, Mixdown::Source& source, const Gains& gains) {
    while (!sums.empty() && source.passesLeft > 0) {
        const std::size_t count = std::min(sums.size(), source.samples.size() - source.position);
        accumulate(sums, source.samples.subspan(source.position, count), gains);
        sums = sums.subspan(count);
        source.position += count;
        if (source.position == source.samples.size()) {
            source.position = 0;
            // An empty source ends at once, instead of going through all its passes without adding
            // a sample.
            source.passesLeft = source.samples.empty() ? 0 : source.passesLeft - 1;
        }
    }
}

} // namespace

// Only the pointer is kept: the source must stay alive and in place until `remove` returns.
void Mixdown::add(Source& source) {
    const std::scoped_lock lock(_mutex);
    _sources.push_back(&source);
}

void Mixdown::remove(const Source& source) {
    const std::scoped_lock lock(_mutex);
    std::erase(_sources, &source);
}

void Mixdown::setTransform(Source& source, platform::SoundTransform transform) {
    const std::scoped_lock lock(_mutex);
    source.transform = transform;
}

bool Mixdown::hasEnded(const Source& source) {
    const std::scoped_lock lock(_mutex);
    return source.passesLeft <= 0;
}

void Mixdown::setStreamTransform(std::optional<platform::SoundTransform> transform) {
    const std::scoped_lock lock(_mutex);
    _streamTransform = transform;
}

void Mixdown::setVolume(double volume) {
    const std::scoped_lock lock(_mutex);
    _volume = volume;
}

void Mixdown::setPaused(bool isPaused) {
    const std::scoped_lock lock(_mutex);
    _isPaused = isPaused;
}

void Mixdown::mixInto(std::span<std::int16_t> stream) {
    const std::scoped_lock lock(_mutex);
    // While paused no source moves on, so each resumes where it stopped.
    if (_isPaused || (_sources.empty() && !_streamTransform)) {
        std::ranges::fill(stream, 0);
        return;
    }
    for (std::size_t at = 0; at < stream.size(); at += BLOCK_SIZE) {
        mixBlock(stream.subspan(at, std::min(BLOCK_SIZE, stream.size() - at)));
    }
}

void Mixdown::mixBlock(std::span<std::int16_t> block) {
    std::array<float, BLOCK_SIZE> storage{};
    const std::span<float> sums = std::span(storage).first(block.size());

    // The block is both input and output, so its samples must be read before the sums overwrite
    // them.
    if (_streamTransform) {
        accumulate(sums, block, gainsOf(*_streamTransform, _volume));
    }
    for (Source* source : _sources) {
        accumulate(sums, *source, gainsOf(source->transform, _volume));
    }
    std::ranges::transform(sums, block.begin(), [](float sum) {
        using Limits = std::numeric_limits<std::int16_t>;
        // A sum of 40000 becomes 32767 rather than wrapping round to a negative sample.
        return static_cast<std::int16_t>(std::clamp<float>(sum, Limits::min(), Limits::max()));
    });
}

} // namespace desktop
