/*
 * Plays a short sound on channels and steps the clock past its end to see when completion is
 * reported. Sound lengths are in milliseconds while step() takes seconds, hence the division by
 * 1000.
 */
#include "platform/sound/Sound.h"
#include "quorvane/data/EmbeddedAssets.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

class SoundChannelTest : public RuntimeTest {
protected:
    Sound whistle{quorvane::embeddedAsset("sounds/whistle.ogg")};
    int completions = 0;
};

TEST_F(SoundChannelTest, ASoundThatNobodyKeepsPlaysAllItsLoopsAndCompletesOnce) {
    Ref<SoundChannel> channel = whistle.play(0, 3);
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, [this] { ++completions; });

    // Stops within the third of three loops; one more length passes the end at 3.
    step(2.8 * whistle.length() / 1000);
    EXPECT_TRUE(channel->isPlaying());
    step(whistle.length() / 1000);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(channel);
}

TEST_F(SoundChannelTest, AStoppedSoundNeverCompletesAndTheEndOfTheRunSilencesTheRest) {
    const auto stopped = whistle.play();
    stopped->addEventListener(SoundChannel::SOUND_COMPLETE, [this] { ++completions; });
    stopped->stop();
    // With 10000 loops it is still playing after two lengths, so only the end of the run can
    // silence it.
    whistle.play(0, 10000);
    step(2 * whistle.length() / 1000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(testHost.audio().playingNames(), std::vector<std::string>{"whistle"});

    restart();
    EXPECT_TRUE(testHost.audio().playingNames().empty());
}

} // namespace
} // namespace platform
