#pragma once

#include "platform/host/Audio.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace desktop {

/// Adds decoded sounds to a stream of stereo samples. The audio thread calls `mixInto` while the main thread
/// calls the rest.
class Mixdown {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int SPEAKERS = 2;

    /// A sound that is being added. Only the mixdown touches it between `add` and `remove`.
    struct Source {
        std::span<const std::int16_t> samples;
        std::size_t position = 0;
        int passesLeft = 1;
        platform::SoundTransform transform;
    };

    void add(Source& source);
    void remove(const Source& source);
    void setTransform(Source& source, platform::SoundTransform transform);
    bool hasEnded(const Source& source);

    /// For what the stream holds already; none while it holds nothing to be heard.
    void setStreamTransform(std::optional<platform::SoundTransform> transform);
    void setVolume(double volume);
    /// A paused mixdown gives silence, and every sound waits where it is.
    void setPaused(bool isPaused);

    void mixInto(std::span<std::int16_t> stream);

private:
    void mixBlock(std::span<std::int16_t> block);

    std::mutex _mutex;
    std::vector<Source*> _sources;
    std::optional<platform::SoundTransform> _streamTransform;
    double _volume = 1;
    bool _isPaused = false;
};

} // namespace desktop
