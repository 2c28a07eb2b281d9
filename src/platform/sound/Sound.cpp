/*
 * Works out the length of an Ogg Vorbis sound from its raw bytes, without decoding, and starts
 * playings of it. Each playing gets its own channel, which takes the host's voice; the global
 * volume goes straight to the host's audio.
 */
#include "platform/sound/Sound.h"

#include "platform/host/Host.h"

#include <algorithm>
#include <climits>

namespace platform {
namespace {

/// 0 where the file ends too early.
std::uint32_t readUint32(std::string_view file, std::size_t offset) {
    std::uint32_t number = 0;
    if (offset + sizeof number <= file.size()) {
        // The lowest byte comes first, whatever the machine's own byte order: 44 AC 00 00 reads as
        // 44100.
        for (std::size_t i = 0; i < sizeof number; ++i) {
            number |= std::uint32_t{static_cast<std::uint8_t>(file[offset + i])} << (i * CHAR_BIT);
        }
    }
    return number;
}

} // namespace

double Sound::length() const {
    // The first packet holds the sample rate, and the last page the number of samples up to its end.
    constexpr std::string_view IDENTIFICATION = "\1vorbis";
    // The marker's 7 bytes, a 4-byte version and a channel count come before the rate.
    constexpr std::size_t RATE_OFFSET = 12;
    // The explicit length keeps the NUL, at which a plain literal would end.
    constexpr std::string_view LAST_PAGE{"OggS\0", 5};
    constexpr std::size_t SAMPLES_OFFSET = 6;

    const std::string_view file = asText(_file);
    const std::size_t identification = file.find(IDENTIFICATION);
    const std::size_t lastPage = file.rfind(LAST_PAGE);
    if (identification == std::string_view::npos || lastPage == std::string_view::npos) {
        return 0;
    }
    const std::uint32_t rate = readUint32(file, identification + RATE_OFFSET);
    // 441000 samples at 44100 per second give 10000 ms.
    return rate == 0 ? 0 : 1000.0 * readUint32(file, lastPage + SAMPLES_OFFSET) / rate;
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, SoundTransform transform) const {
    auto channel = create<SoundChannel>(transform);
    const Playback playback{
        .startTime = startTime > 0 ? startTime : 0, .passes = std::max(loops, 1), .transform = transform};
    return channel->start(_file, playback) ? channel : nullptr;
}

void setGlobalVolume(double volume) {
    host().audio().setVolume(volume);
}

} // namespace platform
