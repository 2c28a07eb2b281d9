/*
 * Checks the settings singleton together with the sound tracks and the test host's stored records.
 * The volume tests begin with applyAll, which creates the SoundManager before it applies the
 * volumes, and read the results back with multiplierOf. A call to restart() separates two runs, so
 * stored values meet the defaults that are passed again.
 */
#include "morvik/data/settings/SettingManager.h"
#include "morvik/sound/SoundManager.h"
#include "platform/kit/list/ListCollection.h"
#include "support/RuntimeTest.h"

namespace morvik {

class SettingManagerTest : public platform::RuntimeTest {
protected:
    static SettingManager& settings() { return SettingManager::CurrentManager(); }

    static void applyAll() {
        platform::create<SoundManager>(nullptr);
        settings().applyMuteVolume();
        settings().applyBGMVolume(60);
        settings().applySFXVolume();
    }

    static double multiplierOf(std::string_view track) {
        return SoundManager::currentManager()->getTrack(track).volumeMultiplier();
    }
};

TEST_F(SettingManagerTest, StoredSettingsWinOverTheDefaultsOfTheNextRun) {
    EXPECT_THROW(settings().BGMVolume(), platform::Error);
    applyAll();
    EXPECT_EQ(multiplierOf(SoundTrack::BGM_TRACK), 0.6);
    EXPECT_EQ(multiplierOf(SoundTrack::RIGHT_SFX_TRACK), 0.5);
    // A stored 0 is a real setting and beats the 60 that applyAll passes again after the restart,
    // giving 0 and not 0.6. The text "loud" is no volume, so the effects tracks stay at 0.5.
    settings().recordBGMVolume()->setValue(0);
    settings().recordSFXVolume()->setValue("loud");
    settings().recordFrameRate()->setValue(30);
    settings().invertVolumeMute();
    EXPECT_EQ(platform::runtime().nativeStage().frameRate(), 30);

    restart();
    applyAll();
    EXPECT_EQ(multiplierOf(SoundTrack::BGM_TRACK), 0);
    EXPECT_EQ(multiplierOf(SoundTrack::NORMAL_SFX_TRACK), 0.5);
    EXPECT_TRUE(SoundManager::isMute());
}

TEST_F(SettingManagerTest, SavesTheChangedRowsOfAGroupedList) {
    applyAll();
    const auto music = settings().createBGMVolumeSlider(nullptr);
    EXPECT_EQ(settings().createBGMVolumeSlider(nullptr), music);
    // The plain string among the children is not a settings row, and both the check and the save
    // have to pass over it.
    const platform::HierarchicalCollection groups(
        {{.children = {settings().createSfxVolumeSlider(nullptr), "no row"}}, {.children = {music}}});
    EXPECT_FALSE(SettingManager::hasUnsaveSettings(&groups));

    music->setTempValue(80);
    EXPECT_TRUE(SettingManager::hasUnsaveSettings(&groups));
    const int writesBefore = testHost.records.writeCount;
    SettingManager::saveSettings(&groups);
    // Of the two rows just the music slider has a changed temporary value, so saving costs one
    // write and sets 80 / 100 = 0.8.
    EXPECT_EQ(testHost.records.writeCount, writesBefore + 1);
    EXPECT_EQ(multiplierOf(SoundTrack::BGM_TRACK), 0.8);
    EXPECT_FALSE(SettingManager::hasUnsaveSettings(&groups));
}

TEST_F(SettingManagerTest, ManagerAndRowLabelsAreUnique) {
    const auto row = settings().createFrameRateSlider(nullptr, {}, 20, 50);
    EXPECT_EQ(row->defaultValue(), 50);
    // A second frame rate slider is refused, whereas asking again for the music slider returns the
    // first one.
    EXPECT_THROW(settings().createFrameRateSlider(nullptr), platform::Error);
    EXPECT_THROW(platform::create<SettingManager>(), platform::Error);
}

} // namespace morvik
