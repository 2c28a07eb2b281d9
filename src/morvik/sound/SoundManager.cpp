/*
 * Keeps the named sounds and tracks, and routes each request to play to a track. A request by name
 * looks up the sound, then the track, and leaves the playing to the track. The current registry
 * and the mute state are global: the first changes whenever a registry is created, while the
 * second outlasts any single registry.
 */
#include "morvik/sound/SoundManager.h"

#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"

namespace morvik {
namespace {

// Shares ownership, which is what keeps the current registry alive without another owner.
platform::Global<std::shared_ptr<SoundManager>> currentSoundManager;
platform::Global<bool> isSoundMute;

} // namespace

SoundManager* SoundManager::currentManager() {
    return currentSoundManager->get();
}

SoundManager& SoundManager::requireCurrent() {
    if (!currentManager()) {
        throw platform::Error("There is no sound registry yet.");
    }
    return *currentManager();
}

bool SoundManager::isMute() {
    return *isSoundMute;
}

void SoundManager::setMute(bool isMute) {
    if (isMute != *isSoundMute) {
        isSoundMute = isMute;
        platform::setGlobalVolume(isMute ? 0 : 1);
    }
}

SoundManager::SoundManager(platform::SoundPtr defaultClickSound, bool isDebug) : _isDebug(isDebug) {
    // Qualified because virtual calls in a constructor do not reach overrides of derived classes.
    SoundManager::addSound(DEFAULT_CLICK_SOUND_NAME, std::move(defaultClickSound));
}

void SoundManager::onCreated() {
    // The old registry is disposed before it is replaced, since the replacement may release its
    // last owner.
    if (SoundManager* previous = currentManager()) {
        previous->dispose();
    }
    currentSoundManager = platform::shared(this);
}

bool SoundManager::hasTrack(std::string_view trackName) const {
    return _trackList.contains(trackName);
}

SoundTrack& SoundManager::getTrack(std::string_view trackName) {
    auto found = _trackList.find(trackName);
    if (found == _trackList.end()) {
        found = _trackList.emplace(trackName, platform::create<SoundTrack>()).first;
    }
    return *found->second;
}

void SoundManager::addSound(std::string_view name, platform::SoundPtr sound) {
    // An existing entry is left untouched by `emplace`, so the first sound stays registered when
    // the error is thrown.
    const auto [entry, isNew] = _soundList.emplace(name, std::move(sound));
    if (!isNew) {
        throw platform::Error("Duplicated sound name.");
    }
    if (_isDebug && entry->second) {
        platform::logLine(name, "\tDuration", entry->second->length());
    }
}

platform::SoundPtr SoundManager::getSound(std::string_view name) const {
    const auto found = _soundList.find(name);
    return found != _soundList.end() ? found->second : nullptr;
}

SoundChannelPtr SoundManager::playSoundOnTrackWith(std::string_view trackName, std::string_view soundName, double delay,
                                                   double startTime, int loops) {
    // An unknown name yields null here, which `playSoundOnTrack` turns into an error.
    return playSoundOnTrack(trackName, getSound(soundName), delay, startTime, loops);
}

SoundChannelPtr SoundManager::playSoundOnTrack(std::string_view trackName, const platform::SoundPtr& sound,
                                               double delay, double startTime, int loops) {
    if (!sound) {
        throw platform::Error();
    }
    SoundTrack& track = getTrack(trackName);
    // Other plain tracks let sounds overlap, but two pieces of music must not.
    if (trackName == SoundTrack::BGM_TRACK) {
        track.stop();
    }
    if (delay > 0) {
        throw platform::Error();
    }
    return track.play(*sound, startTime, loops);
}

// The multiplier of a replaced track is not carried over to the new one.
void SoundManager::addTrack(std::string_view trackName, std::shared_ptr<SoundTrack> track) {
    _trackList.insert_or_assign(std::string(trackName), std::move(track));
}

void SoundManager::setTrackVolume(std::string_view trackName, double volumeMultiplier) {
    // A track not used before is created now, so the setting is kept for its first sound.
    getTrack(trackName).setVolumeMultiplier(volumeMultiplier);
}

void SoundManager::stopTrack(std::string_view trackName) {
    getTrack(trackName).stop();
}

void SoundManager::dispose() {
    // Disposing a track only lets go of its channel.
    for (const auto& [name, track] : _trackList) {
        track->dispose();
    }
    _trackList.clear();
    _soundList.clear();
}

} // namespace morvik
