/*
 * Checks the arithmetic of mixing sounds into a stream of 16-bit samples. Each test adds one
 * source to a Mixdown and then mixes it into short buffers, and the source's position carries over
 * from one buffer to the next. The expected samples therefore depend on the order of the calls.
 */
#include "desktop/audio/Mixdown.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using Samples = std::vector<std::int16_t>;

Samples mixed(Mixdown& mixdown, Samples stream) {
    mixdown.mixInto(stream);
    return stream;
}

TEST(MixdownTest, LoopsFromItsStartWithoutAGapAndThenEnds) {
    const Samples sound{1, 2, 3, 4, 5, 6};
    Mixdown::Source source{.samples = sound, .position = 2, .passesLeft = 2};
    Mixdown mixdown;
    mixdown.add(source);

    // Playing starts at index 2, so the first pass gives 3 to 6 and the second follows at once
    // with 1, 2. The next buffer gets the remaining four samples and then silence.
    EXPECT_EQ(mixed(mixdown, Samples(6)), (Samples{3, 4, 5, 6, 1, 2}));
    EXPECT_FALSE(mixdown.hasEnded(source));
    EXPECT_EQ(mixed(mixdown, Samples(6)), (Samples{3, 4, 5, 6, 0, 0}));
    EXPECT_TRUE(mixdown.hasEnded(source));
}

TEST(MixdownTest, VolumeAndPanChangeLiveAndLoudSumsClip) {
    const Samples sound{20000, -20000};
    Mixdown::Source source{.samples = sound, .passesLeft = 100};
    Mixdown mixdown;
    mixdown.add(source);
    mixdown.setStreamTransform(platform::SoundTransform());
    // 20000 + 20000 = 40000 is held at 32767, and -40000 at -32768, instead of wrapping round.
    EXPECT_EQ(mixed(mixdown, sound), (Samples{32767, -32768}));

    mixdown.setTransform(source, {.volume = 0.5, .pan = 0.5});
    mixdown.setStreamTransform(platform::SoundTransform{.pan = -1});
    // Left: 100 + 20000 * 0.5 volume * 0.5 pan = 5100. Right: the stream is panned away, which
    // leaves -20000 * 0.5 = -10000.
    EXPECT_EQ(mixed(mixdown, {100, 100}), (Samples{5100, -10000}));
    mixdown.setVolume(0);
    EXPECT_EQ(mixed(mixdown, {100, 100}), (Samples{0, 0}));
}

TEST(MixdownTest, APauseSilencesEverySoundAndHoldsItWhereItWas) {
    const Samples sound{1, 2, 3, 4};
    Mixdown::Source source{.samples = sound};
    Mixdown mixdown;
    mixdown.add(source);
    mixdown.setStreamTransform(platform::SoundTransform());

    EXPECT_EQ(mixed(mixdown, {7, 7}), (Samples{8, 9}));
    mixdown.setPaused(true);
    // The pause silences the stream's own 7s too. The source stays at index 2, so 3 comes next.
    EXPECT_EQ(mixed(mixdown, {7, 7}), (Samples{0, 0}));
    mixdown.setPaused(false);
    EXPECT_EQ(mixed(mixdown, {0, 0, 0}), (Samples{3, 4, 0}));
    EXPECT_TRUE(mixdown.hasEnded(source));
}

} // namespace
} // namespace desktop
