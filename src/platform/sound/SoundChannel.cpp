/*
 * Ties a channel's life to its voice: from a successful start until it stops or completes, the
 * channel is kept alive, so a caller may drop it.
 */
#include "platform/sound/SoundChannel.h"

#include "platform/core/KeepAlive.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/host/Host.h"

namespace platform {

void SoundChannel::setSoundTransform(SoundTransform transform) {
    _transform = transform;
    if (_voice) {
        _voice->setTransform(transform);
    }
}

void SoundChannel::stop() {
    _voice.reset();
    letGo(*this);
}

bool SoundChannel::start(ByteView file, const Playback& playback) {
    _voice = host().audio().play(file, playback, [this] { runHandler([this] { complete(); }); });
    if (_voice) {
        keepAlive(*this);
    }
    return isPlaying();
}

void SoundChannel::complete() {
    // The voice goes first so that listeners find the channel no longer playing, and lastOwner
    // holds on until they have run.
    _voice.reset();
    const auto lastOwner = letGo(*this);
    dispatchEventWith(SOUND_COMPLETE);
}

} // namespace platform
