/*
 * Plays sounds through the manager and its tracks on a recording audio device, and reads back what
 * is heard. A sound's file is just its one-letter name, so playing() can spell out the sounding
 * ones. completeNewest() ends a sound by hand, which is how a serial track is moved along.
 */
#include "morvik/sound/SerialSoundTrack.h"
#include "morvik/sound/SoundManager.h"
#include "support/RuntimeTest.h"

namespace morvik {

class SoundManagerTest : public platform::RuntimeTest {
protected:
    static platform::SoundPtr sound(std::string_view name) {
        return std::make_shared<platform::Sound>(platform::asBytes(name));
    }

    /// The one-letter sounds that are heard now.
    std::string playing() {
        std::string names;
        for (const auto& played : testHost.audio().played()) {
            names += played->isPlaying ? platform::asText(played->file) : "";
        }
        return names;
    }

    // Needs a sound to have been played before, since back() on an empty list is undefined.
    platform::RecordingAudio::Played& newest() { return *testHost.audio().played().back(); }
    void completeNewest() { platform::RecordingAudio::complete(newest()); }

    std::shared_ptr<SoundManager> sounds = platform::create<SoundManager>(sound("k"));
};

TEST_F(SoundManagerTest, EffectsOverlapAndMusicDoesNot) {
    sounds->playSoundOnTrack(SoundTrack::NORMAL_SFX_TRACK, sound("a"));
    sounds->playSoundOnTrack(SoundTrack::NORMAL_SFX_TRACK, sound("b"));
    sounds->playSoundOnTrack(SoundTrack::BGM_TRACK, sound("m"));
    sounds->playSoundOnTrack(SoundTrack::BGM_TRACK, sound("n"));
    EXPECT_EQ(playing(), "abn");
    // Stops b, the latest effect, and leaves a.
    sounds->stopTrack(SoundTrack::NORMAL_SFX_TRACK);
    EXPECT_EQ(playing(), "an");
}

TEST_F(SoundManagerTest, AMultiplierReachesWhatIsPlayingAndMuteLeavesItAlone) {
    sounds->addTrack("music", platform::create<SoundTrack>(1, 0.35, -1));
    sounds->playSoundOnTrack("music", sound("m"));
    sounds->setTrackVolume("music", 0.8);
    SoundManager::setMute(true);
    // The track's 0.35 times the multiplier 0.8 gives 0.28 on the sound already playing. Muting
    // acts on the device volume, so it does not show here.
    EXPECT_EQ(newest().playback.transform, (platform::SoundTransform{0.35 * 0.8, -1}));
    EXPECT_EQ(testHost.audio().volume, 0);
}

TEST_F(SoundManagerTest, ASerialTrackGoesRoundItsListUnlessLooped) {
    const auto track = platform::create<SerialSoundTrack>(std::vector{sound("a"), sound("b")});
    // x is heard first; then the list takes over and wraps round after b.
    track->play(*sound("x"));
    for (const char* expected : {"a", "b", "a"}) {
        completeNewest();
        EXPECT_EQ(playing(), expected);
    }
    // With either loop count the list does not take over, and silence follows when x completes.
    for (const int loops : {2, -1}) {
        track->play(*sound("x"), 0, loops);
        completeNewest();
        EXPECT_EQ(playing(), "");
    }
    testHost.audio().hasDevice = false;
    EXPECT_FALSE(track->play(*sound("x")));
}

TEST_F(SoundManagerTest, RefusesUnknownSoundsDuplicatesAndDelays) {
    EXPECT_THROW(sounds->playSoundOnTrackWith("track", "unknown"), platform::Error);
    // The click sound given to the constructor already holds this name.
    EXPECT_THROW(sounds->addSound(SoundManager::DEFAULT_CLICK_SOUND_NAME, sound("x")), platform::Error);
    EXPECT_THROW(sounds->playSoundOnTrack("track", sound("x"), 1), platform::Error);
    // No addTrack is needed for this name before playing on it.
    sounds->playSoundOnTrackWith("track", SoundManager::DEFAULT_CLICK_SOUND_NAME);
    EXPECT_EQ(playing(), "k");
}

TEST_F(SoundManagerTest, ANewRegistryLetsTheOldMusicPlayOut) {
    sounds->addTrack("music", platform::create<SerialSoundTrack>(std::vector{sound("b")}));
    sounds->playSoundOnTrack("music", sound("a"));
    const SoundManager* next = platform::create<SoundManager>(sound("k")).get();
    EXPECT_EQ(SoundManager::currentManager(), next);
    EXPECT_EQ(playing(), "a");
    // A serial track would go on with b here, but once its manager has been replaced it falls
    // silent.
    completeNewest();
    EXPECT_EQ(playing(), "");
}

} // namespace morvik
