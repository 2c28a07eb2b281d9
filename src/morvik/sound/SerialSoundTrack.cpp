/*
 * Chains pieces by listening for the end of the current channel. `play` attaches the listener,
 * `playNext` picks the following piece and calls `play` again, so at most the newest channel
 * drives the list.
 */
#include "morvik/sound/SerialSoundTrack.h"

#include "platform/host/Host.h"

namespace morvik {

SerialSoundTrack::SerialSoundTrack(std::vector<platform::SoundPtr> soundList, bool isAutoRandom,
                                   double volumeMultiplier, double volume, double panning)
    : SoundTrack(volumeMultiplier, volume, panning), _soundList(std::move(soundList)), _isAutoRandom(isAutoRandom) {}

SoundChannelPtr SerialSoundTrack::play(const platform::Sound& sound, double startTime, int loops) {
    // Must come before the new channel replaces the old one, which could not be reached afterwards
    // and would still trigger `playNext`.
    stopListening();
    SoundTrack::stop();
    _remainingLoops = loops;
    SoundChannelPtr channel = SoundTrack::play(sound, startTime, loops);
    // Without a channel nothing will report an end, so the chain stops here.
    if (channel) {
        channel->addEventListener(platform::SoundChannel::SOUND_COMPLETE, this, &SerialSoundTrack::playNext);
    }
    return channel;
}

void SerialSoundTrack::dispose() {
    // The base class forgets the channel, so the listener has to go first.
    stopListening();
    SoundTrack::dispose();
}

void SerialSoundTrack::playNext() {
    // With 2 loops, two completions only count down; a third moves on.
    if (_remainingLoops > 0) {
        --_remainingLoops;
        return;
    }
    if (_remainingLoops == ENDLESS || _soundList.empty()) {
        return;
    }
    const auto count = static_cast<int>(_soundList.size());
    // In order, three pieces give 0, 1, 2, 0. At random, 3 * 0.7 gives index 2, and a piece may
    // repeat.
    _currentSoundIndex =
        _isAutoRandom ? static_cast<int>(count * platform::randomNumber()) : (_currentSoundIndex + 1) % count;
    play(*_soundList[_currentSoundIndex]);
}

void SerialSoundTrack::stopListening() {
    if (platform::SoundChannel* channel = currentSoundChannel()) {
        channel->removeEventListenersOf(*this);
    }
}

} // namespace morvik
