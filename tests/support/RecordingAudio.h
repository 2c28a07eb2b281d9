#pragma once

#include "platform/host/Audio.h"

#include <deque>
#include <string>
#include <vector>

namespace platform {

class Clock;

/// Notes what is played. A sound completes when the clock has run for its length; one whose length cannot be
/// read completes only through `complete`.
class RecordingAudio : public Audio {
public:
    struct Played {
        ByteView file;
        /// Its transform follows the channel's.
        Playback playback;
        bool isPlaying = true;
        double endTime = 0;
        Callback<void()> onComplete;

        /// The embedded file's plain name, such as "whistle"; empty for any other file.
        std::string name() const;
    };

    explicit RecordingAudio(const Clock& clock) : _clock(clock) {}

    std::unique_ptr<Voice> play(ByteView file, const Playback& playback, Callback<void()> onComplete) override;
    void setVolume(double newVolume) override { volume = newVolume; }

    /// All that was started, in order. It keeps growing, unless `forgetFinished` is called.
    const std::deque<std::shared_ptr<Played>>& played() const { return _played; }
    std::vector<std::string> playedNames() const;
    std::vector<std::string> playingNames() const;
    void forgetFinished();

    static void complete(Played& sound);
    void completeDue();

    double volume = 1;
    /// Without a device, nothing gives a channel.
    bool hasDevice = true;

private:
    const Clock& _clock;
    std::deque<std::shared_ptr<Played>> _played;
    std::vector<std::shared_ptr<Played>> _playing;
};

} // namespace platform
