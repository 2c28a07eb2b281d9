#pragma once

#include "platform/core/Bytes.h"
#include "platform/sound/SoundChannel.h"

#include <memory>

namespace platform {

/// An embedded Ogg Vorbis file, whose bytes stay for the whole run. Making one decodes nothing.
class Sound {
public:
    explicit Sound(ByteView file) : _file(file) {}

    ByteView file() const { return _file; }

    /// In milliseconds; 0 for a file that cannot be read.
    double length() const;

    /// Plays from `startTime` milliseconds, `loops` times in all but at least once. None when nothing can be
    /// played. A sound plays to its end also when nobody keeps its channel.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0, SoundTransform transform = {}) const;

private:
    ByteView _file;
};

using SoundPtr = std::shared_ptr<const Sound>;

/// Scales everything that plays, now and later, without changing any channel's transform.
void setGlobalVolume(double volume);

} // namespace platform
