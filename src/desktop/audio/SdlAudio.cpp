/*
 * Plays encoded sounds through SDL_mixer. `play` asks `start` for a voice, which either adds
 * decoded samples to the shared `Mixdown` or streams through SDL_mixer's single music player; a
 * post-mix callback then lets the mixdown work on each buffer of the stream. A voice lists itself
 * in `_voices` while it exists, and `poll` searches that list to call completions on its caller's
 * thread, not on the audio thread. Voices refer back to the `SdlAudio`, so they must be destroyed
 * before it.
 */
#include "desktop/audio/SdlAudio.h"

#include "desktop/Handle.h"
#include "platform/core/Callback.h"
#include "platform/core/Log.h"
#include "platform/core/TimeUnits.h"
#include "platform/sound/Sound.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace desktop {
namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr std::size_t MAX_VOICES = 32;
constexpr double LONGEST_SHORT_SOUND_MS = 6000;

using Music = Handle<Mix_Music, Mix_FreeMusic>;

// The bytes are not copied, so a streamed file must stay in memory as long as its voice.
SDL_RWops* openSound(platform::ByteView file) {
    return SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
}

// SDL_mixer converts to the format of the open device, which is the one the mixdown adds in, so
// the device must be open first. The 1 has the loader close the reader.
std::shared_ptr<Mix_Chunk> decodeSound(platform::ByteView file) {
    return Handle<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV_RW(openSound(file), 1));
}

std::span<std::int16_t> asSamples(Uint8* bytes, std::size_t size) {
    return {reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)};
}

} // namespace

class SdlAudio::ActiveVoice : public platform::Voice {
public:
    explicit ActiveVoice(SdlAudio& audio) : _audio(audio) { audio._voices.push_back(this); }
    ~ActiveVoice() override { std::erase(_audio._voices, this); }

    virtual bool hasEnded() const = 0;

    platform::Callback<void()> onComplete;

protected:
    SdlAudio& _audio;
};

class SdlAudio::DecodedVoice : public ActiveVoice {
public:
    DecodedVoice(SdlAudio& audio, std::shared_ptr<Mix_Chunk> sound, const platform::Playback& playback)
        : ActiveVoice(audio), _sound(std::move(sound)) {
        const std::span<const std::int16_t> samples = asSamples(_sound->abuf, _sound->alen);
        // Rounded down to a whole frame before doubling, so that the position falls on a left
        // sample: 10.01 ms gives 441.44, then 441 frames, then position 882. A start beyond the
        // end becomes the end.
        const double start = std::floor(playback.startTime * Mixdown::SAMPLE_RATE / platform::MILLISECONDS_PER_SECOND) *
                             Mixdown::SPEAKERS;
        _source = {.samples = samples,
                   .position = static_cast<std::size_t>(std::min(start, static_cast<double>(samples.size()))),
                   .passesLeft = playback.passes,
                   .transform = playback.transform};
        // Comes last, because the audio thread may read the source from here on. The mixdown keeps
        // its address, so the voice must stay where it is.
        _audio._mixdown.add(_source);
    }

    // The source is taken out before the members go, so `_sound` outlives its use by the mixdown.
    ~DecodedVoice() override { _audio._mixdown.remove(_source); }

    void setTransform(platform::SoundTransform transform) override { _audio._mixdown.setTransform(_source, transform); }
    bool hasEnded() const override { return _audio._mixdown.hasEnded(_source); }

private:
    std::shared_ptr<Mix_Chunk> _sound;
    Mixdown::Source _source;
};

class SdlAudio::StreamedVoice : public ActiveVoice {
public:
    StreamedVoice(SdlAudio& audio, Music music, const platform::Playback& playback)
        : ActiveVoice(audio), _music(std::move(music)) {
        _audio._isStreaming = true;
        _audio._mixdown.setStreamTransform(playback.transform);
        Mix_FadeInMusicPos(_music.get(), playback.passes, 0, playback.startTime / platform::MILLISECONDS_PER_SECOND);
        // Music starts running even while the mixdown is paused, so it has to be stopped
        // separately.
        if (_audio._isPaused) {
            Mix_PauseMusic();
        }
    }

    ~StreamedVoice() override {
        Mix_HaltMusic();
        _audio._mixdown.setStreamTransform(std::nullopt);
        _audio._isStreaming = false;
    }

    void setTransform(platform::SoundTransform transform) override { _audio._mixdown.setStreamTransform(transform); }
    // Paused music still counts as playing, so a pause does not end the voice.
    bool hasEnded() const override { return Mix_PlayingMusic() == 0; }

private:
    Music _music;
};

SdlAudio::SdlAudio() {
    // No changes of format are allowed, so SDL converts for a device that differs, and the
    // callback can rely on 16-bit stereo.
    _isOpen = _subsystem && Mix_OpenAudioDevice(Mixdown::SAMPLE_RATE, AUDIO_S16SYS, Mixdown::SPEAKERS, BUFFER_FRAMES,
                                                nullptr, 0) == 0;
    if (!_isOpen) {
        platform::logLine("[WARNING] There is no sound device, so the game is silent:", SDL_GetError());
        return;
    }
    // Runs on the audio thread after the music is mixed in, so the stream already holds the music
    // here.
    Mix_SetPostMix(
        [](void* mixdown, Uint8* stream, int size) {
            static_cast<Mixdown*>(mixdown)->mixInto(asSamples(stream, static_cast<std::size_t>(size)));
        },
        &_mixdown);
}

SdlAudio::~SdlAudio() {
    if (_isOpen) {
        // The callback goes first, since it uses `_mixdown`; the kept sounds are freed while the
        // device is still open.
        Mix_SetPostMix(nullptr, nullptr);
        _shortSounds.clear();
        Mix_CloseAudio();
    }
    Mix_Quit();
}

std::unique_ptr<platform::Voice> SdlAudio::play(platform::ByteView file, const platform::Playback& playback,
                                                platform::Callback<void()> onComplete) {
    // Voices count until they are destroyed, even if they have ended. With 32 of them the caller
    // gets null, and `onComplete` is never called.
    std::unique_ptr<ActiveVoice> voice = _isOpen && _voices.size() < MAX_VOICES ? start(file, playback) : nullptr;
    if (voice) {
        voice->onComplete = std::move(onComplete);
    }
    return voice;
}

// Short sounds are kept by the address of their bytes, so a file must stay at its address. A
// failed decoding is kept as null and not tried again. A long sound streams if the music player is
// free; otherwise it is decoded whole and lives only as long as its voice.
std::unique_ptr<SdlAudio::ActiveVoice> SdlAudio::start(platform::ByteView file, const platform::Playback& playback) {
    std::shared_ptr<Mix_Chunk> sound;
    if (const auto kept = _shortSounds.find(file.data()); kept != _shortSounds.end()) {
        sound = kept->second;
    } else if (platform::Sound(file).length() <= LONGEST_SHORT_SOUND_MS) {
        sound = _shortSounds[file.data()] = decodeSound(file);
    } else if (_isStreaming) {
        sound = decodeSound(file);
    } else if (Music music{Mix_LoadMUSType_RW(openSound(file), MUS_OGG, 1)}) {
        return std::make_unique<StreamedVoice>(*this, std::move(music), playback);
    }
    return sound ? std::make_unique<DecodedVoice>(*this, std::move(sound), playback) : nullptr;
}

void SdlAudio::setPaused(bool isPaused) {
    if (isPaused == _isPaused) {
        return;
    }
    _isPaused = isPaused;
    _mixdown.setPaused(isPaused);
    if (_isOpen) {
        isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }
}

void SdlAudio::poll() {
    // Searched anew each time, because a completion may start and stop any voices.
    const auto isDue = [](const ActiveVoice* voice) { return voice->onComplete && voice->hasEnded(); };
    // Makes at most as many calls as there were voices at the start, so completions that start
    // sounds which end at once cannot hold the loop forever.
    for (std::size_t left = _voices.size(); left > 0; --left) {
        const auto due = std::ranges::find_if(_voices, isDue);
        if (due == _voices.end()) {
            break;
        }
        // Emptied before the call, so it runs once, and the completion may destroy its own voice.
        std::exchange((*due)->onComplete, nullptr)();
    }
}

} // namespace desktop
