/*
 * Stands in for a sound device by noting what is played and working out from the clock when it
 * ends. The voice given out and the lists of played and playing sounds share one Played, so
 * dropping the voice marks the sound as stopped in both lists. completeDue must be called for
 * sounds to end by themselves.
 */
#include "support/RecordingAudio.h"

#include "platform/host/Clock.h"
#include "platform/sound/Sound.h"
#include "quorvane/data/EmbeddedAssets.h"

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

class RecordedVoice : public Voice {
public:
    explicit RecordedVoice(std::shared_ptr<RecordingAudio::Played> sound) : _sound(std::move(sound)) {}
    ~RecordedVoice() override { _sound->isPlaying = false; }

    void setTransform(SoundTransform transform) override { _sound->playback.transform = transform; }

private:
    std::shared_ptr<RecordingAudio::Played> _sound;
};

} // namespace

// Compares addresses and not contents, so only a view that starts at an embedded asset's own data
// gets a name: the file name without folder and extension. Others give an empty one.
std::string RecordingAudio::Played::name() const {
    for (const std::string_view asset : quorvane::embeddedAssetNames()) {
        if (quorvane::embeddedAsset(asset).data() == file.data()) {
            return std::filesystem::path(asset).stem();
        }
    }
    return {};
}

std::unique_ptr<Voice> RecordingAudio::play(ByteView file, const Playback& playback, Callback<void()> onComplete) {
    if (!hasDevice) {
        return nullptr;
    }
    const double length = Sound(file).length();
    // A sound of 1000 milliseconds with 3 passes, started at 200, lasts 2800. One without a length
    // gets INFINITE.
    const double duration = length > 0 ? length * playback.passes - playback.startTime : INFINITE;
    const auto sound = std::make_shared<Played>(Played{.file = file,
                                                       .playback = playback,
                                                       .endTime = _clock.milliseconds() + duration,
                                                       .onComplete = std::move(onComplete)});
    _played.push_back(sound);
    _playing.push_back(sound);
    return std::make_unique<RecordedVoice>(sound);
}

std::vector<std::string> RecordingAudio::playedNames() const {
    std::vector<std::string> names;
    for (const auto& sound : _played) {
        names.push_back(sound->name());
    }
    return names;
}

// Needs the check, since a stopped sound stays in the list until the next completeDue.
std::vector<std::string> RecordingAudio::playingNames() const {
    std::vector<std::string> names;
    for (const auto& sound : _playing) {
        if (sound->isPlaying) {
            names.push_back(sound->name());
        }
    }
    return names;
}

void RecordingAudio::forgetFinished() {
    std::erase_if(_played, [](const auto& sound) { return !sound->isPlaying; });
}

void RecordingAudio::complete(Played& sound) {
    // Cleared before the callback runs, so a sound completes at most once, and one whose voice was
    // dropped does not complete at all.
    if (std::exchange(sound.isPlaying, false)) {
        std::exchange(sound.onComplete, nullptr)();
    }
}

void RecordingAudio::completeDue() {
    // By index, because a completion may start the next sound.
    for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
        if (_playing[i]->endTime <= _clock.milliseconds()) {
            complete(*_playing[i]);
        }
    }
    std::erase_if(_playing, [](const auto& sound) { return !sound->isPlaying; });
}

} // namespace platform
