#pragma once

#include "desktop/SdlSubsystem.h"
#include "desktop/audio/Mixdown.h"
#include "platform/core/Callback.h"
#include "platform/host/Audio.h"

#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace desktop {

/// Sound through SDL_mixer. One long piece at a time is decoded as it plays; short sounds are decoded when first
/// heard, and kept. SDL_mixer's own channels have no start time and only 128 volume steps, so a `Mixdown` does
/// the mixing.
class SdlAudio : public platform::Audio {
public:
    /// Without a sound device it logs a warning and plays nothing.
    SdlAudio();
    ~SdlAudio() override;

    std::unique_ptr<platform::Voice> play(platform::ByteView file, const platform::Playback& playback,
                                          platform::Callback<void()> onComplete) override;
    void setVolume(double volume) override { _mixdown.setVolume(volume); }

    /// While the game is away, its sounds and its music wait where they are, and the music is not decoded.
    void setPaused(bool isPaused);
    bool isPaused() const { return _isPaused; }

    /// Reports the sounds that have ended.
    void poll();

private:
    class ActiveVoice;
    class DecodedVoice;
    class StreamedVoice;

    std::unique_ptr<ActiveVoice> start(platform::ByteView file, const platform::Playback& playback);

    SdlSubsystem _subsystem{SDL_INIT_AUDIO};
    Mixdown _mixdown;
    std::map<const std::uint8_t*, std::shared_ptr<Mix_Chunk>> _shortSounds;
    std::vector<ActiveVoice*> _voices;
    bool _isOpen = false;
    bool _isStreaming = false;
    bool _isPaused = false;
};

} // namespace desktop
