/*
 * Checks the meter, the fault finder and the mastering on tones made by formula, so that length,
 * pitch and level are known beforehand. `faultsOf` measures a sound and lists where it misses its
 * target; the mastering tests pass their result through it and expect an empty list.
 */
#include "bake/Mastering.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace bake {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr SoundTarget ONE_SECOND_LOOP{.seconds = 1, .loudness = -20, .isLoop = true};

/// A sine that falls by `decay` decibels a second.
Sound tone(double seconds, double hertz, double decibels, double decay = 0) {
    Sound sound(toFrames(seconds));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double time = toSeconds(i);
        const double wave = std::sin(2 * std::numbers::pi * hertz * time);
        // The fall is in decibels, so it is taken off before the change to amplitude: a start of
        // -6 with a decay of 20 is at -26 after one second.
        sound[i].fill(static_cast<float>(wave * toAmplitude(decibels - decay * time)));
    }
    return sound;
}

Sound delayed(Sound sound, double seconds) {
    sound.insert(sound.begin(), toFrames(seconds), Frame{});
    return sound;
}

std::vector<std::string> faultsOf(const Sound& sound, const SoundTarget& target) {
    return findFaults(measure(sound, target.isLoop), target);
}

TEST(Meter, ReadsTheStandardCalibrationTone) {
    EXPECT_NEAR(loudnessOf(tone(1, 997, -23), true), -23, 0.1);
}

TEST(Meter, PassesASoundLoopAndFindsEachFault) {
    EXPECT_THAT(faultsOf(tone(1, 1000, -20), ONE_SECOND_LOOP), IsEmpty());

    // Each sound spoils one property of the good loop above, though it may show other faults too.
    // The delayed tone still lasts 0.02 + 0.98 = 1 second. At 1000.25 Hz the second ends a quarter
    // of a cycle in, near the peak, so the jump back to the start clicks.
    const std::pair<Sound, const char*> cases[] = {
        {tone(1.1, 1000, -20), "length"},  {tone(1, 1000, 0), "clips"},
        {tone(1, 1000, -22), "loudness"},  {delayed(tone(0.98, 1000, -20), 0.02), "later"},
        {tone(1, 1000.25, -20), "clicks"},
    };
    for (const auto& [sound, fault] : cases) {
        EXPECT_THAT(faultsOf(sound, ONE_SECOND_LOOP), Contains(HasSubstr(fault)));
    }
}

TEST(Mastering, ClosesALoopWithItsOwnTail) {
    // The take has the same quarter cycle left over at one second and is 20 decibels quieter by
    // then, so cutting it there would not make a clean loop.
    EXPECT_THAT(faultsOf(master(tone(4, 200.25, -6, 20), ONE_SECOND_LOOP), ONE_SECOND_LOOP), IsEmpty());
}

TEST(Mastering, StartsAnEffectAtOnceAndLimitsItsPeak) {
    Sound take = delayed(tone(0.3, 1000, -20, 150), 0.2);
    // One loud frame stands far above a tone that starts at an amplitude of 0.1, so raising the
    // take to its loudness must not let this peak clip. The 0.2 seconds of silence in front must
    // go as well.
    take[toFrames(0.21)].fill(0.5F);
    const SoundTarget target{.seconds = 0.2, .loudness = -14};
    EXPECT_THAT(faultsOf(master(take, target), target), IsEmpty());
}

TEST(Mastering, RefusesATakeOfTheWrongLength) {
    // The first two takes have unfit lengths; the third lasts the right second but is silent.
    for (const Sound& take : {tone(0.3, 440, -6), tone(3, 440, -6), Sound(toFrames(1))}) {
        EXPECT_THROW(master(take, ONE_SECOND_LOOP), std::runtime_error);
    }
}

} // namespace
} // namespace bake
