#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/host/Audio.h"

#include <memory>

namespace platform {

/// One playing of a sound.
class SoundChannel : public EventDispatcher {
public:
    /// Once, after the last loop. A channel that was stopped sends none.
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    /// Use `Sound::play`.
    explicit SoundChannel(SoundTransform transform) : _transform(transform) {}

    void setSoundTransform(SoundTransform transform);

    bool isPlaying() const { return _voice != nullptr; }
    void stop();

private:
    friend class Sound;

    bool start(ByteView file, const Playback& playback);
    void complete();

    SoundTransform _transform;
    std::unique_ptr<Voice> _voice;
};

} // namespace platform
