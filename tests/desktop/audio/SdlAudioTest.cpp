/*
 * Plays embedded sounds through SDL's disk driver, which writes to a file what a device would get,
 * and measures the recorded samples. The fixture's record() plays a file to its end, trims the
 * silence and returns the rest, and the tests compare such recordings or check what happens when
 * no device opens.
 */
#include "desktop/audio/SdlAudio.h"
#include "platform/sound/Sound.h"
#include "quorvane/data/EmbeddedAssets.h"
#include "support/RuntimeTest.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <fstream>

namespace desktop {
namespace {

class SdlAudioTest : public platform::RuntimeTest {
protected:
    /// What the device is given, from its first sound to its last, when the file plays until it completes.
    std::vector<std::int16_t> record(platform::ByteView file, const platform::Playback& playback) {
        const std::filesystem::path output = folder.path() / "output.raw";
        // The driver is chosen when the audio starts, so the hint and the two variables must be
        // set before SdlAudio is made.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        {
            SdlAudio audio;
            int completions = 0;
            const auto voice = audio.play(file, playback, [&completions] { ++completions; });
            // Without a voice no completion would come, so the loop ends at once and the count
            // below fails instead of hanging.
            for (; voice && completions == 0; SDL_Delay(1)) {
                audio.poll();
            }
            // One more poll shows that the completion is not told twice.
            audio.poll();
            EXPECT_EQ(completions, 1);
            SDL_Delay(50);
        }

        std::vector<std::int16_t> samples(std::filesystem::file_size(output) / sizeof(std::int16_t));
        std::ifstream(output).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
        const auto isHeard = [](std::int16_t sample) { return sample != 0; };
        // base() of the reverse iterator is one past the last sample that is heard. A recording of
        // nothing but silence becomes empty here, which the next line also takes.
        samples.erase(std::find_if(samples.rbegin(), samples.rend(), isHeard).base(), samples.end());
        samples.erase(samples.begin(), std::ranges::find_if(samples, isHeard));
        return samples;
    }

    platform::TemporaryFolder folder;
};

TEST_F(SdlAudioTest, ASecondPassAddsExactlyTheSoundsLengthToEffectsAndToStreamedMusic) {
    for (const char* name : {"sounds/whistle.ogg", "sounds/day.ogg"}) {
        SCOPED_TRACE(name);
        const platform::Sound sound(quorvane::embeddedAsset(name));
        const double samplesPerMs = Mixdown::SAMPLE_RATE * Mixdown::SPEAKERS / 1000.0;
        const double start = sound.length() - 250;

        const auto once = static_cast<double>(record(sound.file(), {.startTime = start}).size());
        const auto twice = static_cast<double>(record(sound.file(), {.startTime = start, .passes = 2}).size());
        EXPECT_NEAR(once / samplesPerMs, 150, 101);
        // The second pass runs from the sound's beginning, not from startTime, so it adds the
        // whole length. Starting again at startTime would add just 250 ms.
        EXPECT_NEAR(twice - once, sound.length() * samplesPerMs, 4);
    }
}

TEST_F(SdlAudioTest, WithoutADeviceItWarnsAndPlaysNothing) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    SdlAudio audio;
    EXPECT_TRUE(hasLogged("no sound device"));
    EXPECT_EQ(audio.play(quorvane::embeddedAsset("sounds/whistle.ogg"), {}, {}), nullptr);
}

} // namespace
} // namespace desktop
