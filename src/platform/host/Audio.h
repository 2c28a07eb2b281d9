#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Callback.h"

#include <memory>

namespace platform {

struct SoundTransform {
    double volume = 1;
    /// From -1, the left speaker alone, to 1, the right one.
    double pan = 0;

    friend constexpr bool operator==(SoundTransform, SoundTransform) = default;
};

struct Playback {
    /// Milliseconds into the sound at which it begins.
    double startTime = 0;
    /// How often it is heard; the passes follow one another without a gap.
    int passes = 1;
    SoundTransform transform;
};

/// One sound while it plays. Destroying it silences it. It must not outlive its `Audio`.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setTransform(SoundTransform transform) = 0;
};

/// Plays Ogg Vorbis files that stay in memory, at one address, for the whole run.
class Audio {
public:
    virtual ~Audio() = default;

    /// None when nothing can be played. `onComplete` runs once, between frames, after the last pass; it may
    /// destroy the voice.
    virtual std::unique_ptr<Voice> play(ByteView file, const Playback& playback, Callback<void()> onComplete) = 0;

    /// Scales every voice, those to come too.
    virtual void setVolume(double volume) = 0;
};

} // namespace platform
