/*
 * Checks when changed settings take effect, when they are stored and what the player is told about
 * it. The fixture keeps the list of setting rows and hands it to each box it opens, so a row and
 * its unsaved value can outlive a box. Volume changes go through a real drag of the slider, and
 * the test host records sounds and writes and can make writes fail.
 */
#include "morvik/constants/KeyCode.h"
#include "morvik/data/settings/SettingManager.h"
#include "morvik/display/responses/settings/BaseSettingResponseBox.h"
#include "morvik/sound/SoundManager.h"
#include "platform/kit/edit/TextInput.h"
#include "platform/kit/popup/Callout.h"
#include "platform/kit/range/Slider.h"
#include "support/ThemeTest.h"

namespace morvik {

class SettingsBoxTest : public ThemeTest {
protected:
    // The volume is applied before its row is created, so the slider starts at 50. The list can be
    // filled here because member initialisers run before the constructor body.
    SettingsBoxTest() {
        platform::create<SoundManager>(nullptr);
        settings().setting(std::make_shared<platform::Sound>(platform::asBytes("preview")));
        settings().applyBGMVolume(50);
        rows->addItem(settings().createBGMVolumeSlider(nullptr));
    }

    static SettingManager& settings() { return SettingManager::CurrentManager(); }

    void open() {
        box = platform::create<BaseSettingResponseBox>(nullptr, OptionalDesigner(), "Settings", rows)->show();
        frame();
    }

    /// Drags the thumb of the only slider to its right end.
    void slideToMaximum() {
        const platform::Slider& slider = *findAll<platform::Slider>().at(0);
        // Measured in stage coordinates, which is what drag() takes. Moving by the whole width is
        // more than the half needed from 50, and the value stops at 100.
        const platform::Point thumb = slider.thumb().boundsIn(nullptr).center();
        drag(thumb, thumb + platform::Point{slider.width(), 0});
    }

    std::shared_ptr<platform::ListCollection> rows = platform::create<platform::ListCollection>();
    // The tests expect this to turn empty once the box has closed, so it must not keep the box
    // alive as a shared pointer would.
    platform::Ref<BaseResponseBox> box;
};

TEST_F(SettingsBoxTest, LeavingWithoutAChangeAsksNothing) {
    open();
    EXPECT_EQ(findAll<platform::Slider>().at(0)->value(), 50);
    // Showing the stored volume is not a change and must not play the preview.
    EXPECT_TRUE(testHost.audio().played().empty());
    tapButton("Don't Save");
    EXPECT_TRUE(platform::PopUpManager::popUps().empty());
}

TEST_F(SettingsBoxTest, ASliderIsPreviewedAndStoredOnlyBySaving) {
    open();
    slideToMaximum();
    EXPECT_EQ(findAll<platform::Callout>().size(), 1U);
    EXPECT_TRUE(shows("100"));
    // However many steps the drag took, one preview is playing, and at the new volume: 100 on the
    // slider is 1 in the sound.
    EXPECT_EQ(testHost.audio().playingNames().size(), 1U);
    EXPECT_EQ(testHost.audio().played().back()->playback.transform.volume, 1);

    tapButton("Don't Save");
    // Declining closes the box and leaves the stored volume at 0.5.
    tapButton("No");
    EXPECT_FALSE(box);
    EXPECT_EQ(settings().BGMVolume(), 0.5);

    open();
    // The unsaved 100 is still there, because it lives in the row and not in the box that was
    // closed.
    EXPECT_EQ(findAll<platform::Slider>().at(0)->value(), 100);
    tapButton("Don't Save");
    tapButton("Yes, Save");
    EXPECT_FALSE(box);
    EXPECT_TRUE(shows("New setting saved."));
    EXPECT_EQ(settings().BGMVolume(), 1);
}

TEST_F(SettingsBoxTest, AFailedSaveIsNeverReportedAsDoneHoweverOftenItIsTried) {
    open();
    slideToMaximum();
    testHost.records.failsWrites = true;
    // The second round matters: a failed save must not mark the value as saved, or the next try
    // would find nothing to do and report success.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tapButton("Save Settings");
        EXPECT_FALSE(shows("New setting saved."));
        tapButton("OK");
    }
    testHost.records.failsWrites = false;
    const int writesBefore = testHost.records.writeCount;
    tapButton("Save Settings");
    EXPECT_TRUE(shows("New setting saved."));
    // The failed tries leave nothing queued, so the save that works writes once.
    EXPECT_EQ(testHost.records.writeCount, writesBefore + 1);
}

TEST_F(SettingsBoxTest, TypedTextIsSaved) {
    const auto name = std::make_shared<SettingRecord>("player", "name", "Al", nullptr);
    rows->addItem(BaseSettingListItemData::createTextInputSettingListItemData(name, nullptr, "Name"));
    open();
    tap(*findAll<platform::TextInput>().at(0));
    // Puts the caret behind "Al", so that typing "ma" gives "Alma".
    pressKey(KeyCode::END);
    typeText("ma");
    EXPECT_EQ(name->value(), "Al");
    tapButton("Save Settings");
    EXPECT_EQ(name->value(), "Alma");
}

TEST_F(SettingsBoxTest, OnlyAHighFrameRateOnAPortableDeviceIsWarnedOf) {
    struct Case {
        const char* system;
        int frameRate;
        bool warns;
    };
    const auto row = settings().createFrameRateSlider(nullptr);
    // The limit lies between 40 and 41 on the phone, while 60 passes elsewhere. The only case that
    // warns comes last, so its alert cannot disturb another round.
    for (const Case& c : {Case{"Linux", 60, false}, {"iPhone", 40, false}, {"iPhone", 41, true}}) {
        testHost.deviceFacts.operatingSystem = c.system;
        row->setTempValue(c.frameRate);
        row->saveSetting();
        frame();
        EXPECT_EQ(shows("Understand"), c.warns) << c.frameRate;
        // The new rate is applied in each case, whether or not a warning appears.
        EXPECT_EQ(platform::runtime().nativeStage().frameRate(), c.frameRate);
    }
}

} // namespace morvik
