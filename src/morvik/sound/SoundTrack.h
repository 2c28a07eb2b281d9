#pragma once

#include "platform/core/Object.h"
#include "platform/sound/Sound.h"

#include <memory>
#include <string_view>

namespace morvik {

using SoundChannelPtr = std::shared_ptr<platform::SoundChannel>;

/// Plays sounds at one volume and pan. They overlap; `stop` and volume changes reach only the newest.
class SoundTrack : public virtual platform::Object {
public:
    static constexpr std::string_view BGM_TRACK = "BGM_TRACK";
    static constexpr std::string_view NORMAL_SFX_TRACK = "NORMAL_SFX_TRACK";
    static constexpr std::string_view LEFT_SFX_TRACK = "LEFT_SFX_TRACK";
    static constexpr std::string_view RIGHT_SFX_TRACK = "RIGHT_SFX_TRACK";
    static constexpr std::string_view TEST_VOLUME_TRACK = "TEST_VOLUME_TRACK";

    /// `volume` is the track's place in the mix; the multiplier is the player's setting.
    explicit SoundTrack(double volumeMultiplier = 1, double volume = 1, double panning = 0)
        : _volumeMultiplier(volumeMultiplier), _volume(volume), _panning(panning) {}

    double volumeMultiplier() const { return _volumeMultiplier; }
    virtual void setVolumeMultiplier(double multiplier);

    /// `startTime` is in milliseconds. None when nothing can be played.
    virtual SoundChannelPtr play(const platform::Sound& sound, double startTime = 0, int loops = 0);
    virtual void stop();

    /// Forgets what is playing, without stopping it.
    virtual void dispose() { _currentSoundChannel = nullptr; }

protected:
    platform::SoundChannel* currentSoundChannel() const { return _currentSoundChannel.get(); }

private:
    platform::SoundTransform soundTransform() const { return {_volume * _volumeMultiplier, _panning}; }

    double _volumeMultiplier;
    double _volume;
    double _panning;
    SoundChannelPtr _currentSoundChannel;
};

} // namespace morvik
