/*
 * Passes volume and pan to each new channel and remembers only the latest one.
 */
#include "morvik/sound/SoundTrack.h"

namespace morvik {

void SoundTrack::setVolumeMultiplier(double multiplier) {
    if (multiplier == _volumeMultiplier) {
        return;
    }
    _volumeMultiplier = multiplier;
    // A playing channel keeps the transform it was given, so it needs the new one; otherwise the
    // next `play` picks it up.
    if (_currentSoundChannel) {
        _currentSoundChannel->setSoundTransform(soundTransform());
    }
}

SoundChannelPtr SoundTrack::play(const platform::Sound& sound, double startTime, int loops) {
    _currentSoundChannel = sound.play(startTime, loops, soundTransform());
    return _currentSoundChannel;
}

void SoundTrack::stop() {
    if (_currentSoundChannel) {
        _currentSoundChannel->stop();
    }
}

} // namespace morvik
