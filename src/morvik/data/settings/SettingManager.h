#pragma once

#include "morvik/data/records/SettingRecord.h"
#include "morvik/data/renderers/settings/SliderSettingListItemData.h"
#include "platform/sound/Sound.h"

#include <memory>
#include <string_view>

namespace morvik {

/// The player's basic settings: it stores them, applies them to the sound registry and the stage, and makes
/// the rows that edit them. The sound registry must exist before a volume is applied.
class SettingManager : public virtual platform::Object {
public:
    using RecordPtr = std::shared_ptr<SettingRecord>;
    using SliderItemPtr = std::shared_ptr<SliderSettingListItemData>;
    using SliderFactory = IListItemData::AccessoryFactory;

    static constexpr std::string_view LSO_NAME = "BasicGameSetting";
    // The keys in that group, which are also the labels of the rows.
    static constexpr std::string_view SLIDER_FRAME_RATE = "Frame Rate";
    static constexpr std::string_view SLIDER_BGM_VOLUME = "Music Volume";
    static constexpr std::string_view SLIDER_SFX_VOLUME = "SFX Volume";
    static constexpr std::string_view TOGGLE_MUTE_VOLUME = "Mute Volume";

    /// Made on first use. The frame rate at that moment is the default one.
    static SettingManager& CurrentManager();

    /// A second manager is an error.
    SettingManager();

    const RecordPtr& recordFrameRate() const { return _recordFrameRate; }
    const RecordPtr& recordMuteVolume() const { return _recordMuteVolume; }
    /// The two volume records are none until their volume is first applied.
    const RecordPtr& recordBGMVolume() const { return _recordBGMVolume; }
    const RecordPtr& recordSFXVolume() const { return _recordSFXVolume; }

    /// Sets the sound with which the volume sliders preview their value.
    SettingManager& setting(platform::SoundPtr feedbackSound);

    /// In seconds.
    double FrameDuration() const { return 1 / _recordFrameRate->number(); }
    void applyFrameDuration();

    /// From 0 to 1. An error before the volume is first applied.
    double BGMVolume() const;
    double SFXVolume() const;
    /// The default, from 0 to 100, counts only in the first call.
    void applyBGMVolume(double defaultVolume = DEFAULT_VOLUME);
    void applySFXVolume(double defaultVolume = DEFAULT_VOLUME);

    bool isVolumeMute() const { return _recordMuteVolume->value().toBool(); }
    /// Stores it, and applies it even when it cannot be stored.
    void setVolumeMute(bool isMute);
    void invertVolumeMute() { setVolumeMute(!isVolumeMute()); }
    void applyMuteVolume();

    /// A new row; since labels are unique, a second call is an error.
    SliderItemPtr createFrameRateSlider(platform::TexturePtr texture, SliderFactory sliderFactory = {},
                                        int minimum = 20, int maximum = 60);
    /// The same row on every call. Apply the volume first, or the row has no record.
    SliderItemPtr createBGMVolumeSlider(platform::TexturePtr texture, SliderFactory sliderFactory = {});
    SliderItemPtr createSfxVolumeSlider(platform::TexturePtr texture, SliderFactory sliderFactory = {});

    // A settings list is a `ListCollection` or a `HierarchicalCollection` of setting rows; anything else is ignored.

    static void saveSettings(const platform::Object* dataProvider);
    static bool hasUnsaveSettings(const platform::Object* dataProvider);
    /// Always false.
    static bool applySettings(const platform::Object* dataProvider);

protected:
    void onCreated() override;

private:
    static constexpr int DEFAULT_VOLUME = 50;

    SliderItemPtr createVolumeSlider(const RecordPtr& record, std::string_view label, platform::TexturePtr texture,
                                     SliderFactory sliderFactory, void (SettingManager::*preview)() const);
    void playBGMFeedbackSound() const { playFeedbackSound(*_bgmListItemData); }
    void playSFXFeedbackSound() const { playFeedbackSound(*_sfxListItemData); }
    void playFeedbackSound(const ISettingListItemData& item) const;

    RecordPtr _recordFrameRate;
    RecordPtr _recordMuteVolume;
    RecordPtr _recordBGMVolume;
    RecordPtr _recordSFXVolume;
    platform::SoundPtr _feedbackSound;
    SliderItemPtr _bgmListItemData;
    SliderItemPtr _sfxListItemData;
};

} // namespace morvik
