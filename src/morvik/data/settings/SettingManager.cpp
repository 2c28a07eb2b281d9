/*
 * Keeps the player's frame rate, mute and volume settings in records and passes their values to
 * the stage and to SoundManager. Each record is given a guarded callback to the matching apply
 * method, which reads the value back from that record. The frame rate and mute records exist from
 * construction, but a volume record is made by the first apply call, which must come before that
 * volume is read or its slider is made. The static methods work on a list of setting rows and
 * touch no manager state.
 */
#include "morvik/data/settings/SettingManager.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/sound/SoundManager.h"
#include "morvik/util/BitOperations.h"
#include "morvik/util/device/DeviceUtils.h"
#include "platform/kit/list/ListCollection.h"
#include "platform/stage/Runtime.h"

#include <algorithm>

namespace morvik {
namespace {

// Records and sliders count volume from 0 to 100, while the sound tracks are given 0 to 1.
constexpr int FULL_VOLUME = 100;
/// Above this many frames a second, a phone or a tablet runs hot.
constexpr double COOL_FRAME_RATE = 40;

// Empty until onCreated fills it, which is how the constructor and CurrentManager tell whether a
// manager exists.
platform::Global<std::shared_ptr<SettingManager>> currentSettingManager;

double volumeMultiplierOf(SettingRecord* record) {
    // A volume record is null until applyBGMVolume or applySFXVolume has run once, so an earlier
    // read throws instead of assuming a default.
    if (!record) {
        throw platform::Error("The volume has not been applied yet.");
    }
    return record->number() / FULL_VOLUME;
}

void frameRateAlert(SliderSettingListItemData& item) {
    // The comparison is strict: on a portable device 40 raises no alert and 41 does.
    if (BitOperations::isCollideWith(DeviceUtils::deviceType(), DeviceUtils::DEVICE_PORTABLE) &&
        item.tempValue().toNumber() > COOL_FRAME_RATE) {
        GUIUtil::createAlert("A high frame rate could be demanding for your device, or easily cause device overheat "
                             "making frame rate unstable/lag.",
                             "Warning", {{"Understand"}});
    }
}

// The rows are collected as shared pointers in a list of their own, so they stay alive and the
// caller's loop stays valid even if saving or applying one changes the collection.
std::vector<std::shared_ptr<ISettingListItemData>> settingRowsOf(const platform::Object* dataProvider) {
    std::vector<std::shared_ptr<ISettingListItemData>> rows;
    const auto collect = [&rows](const platform::Value::List& items) {
        for (const platform::Value& item : items) {
            if (auto row = item.object<ISettingListItemData>()) {
                rows.push_back(std::move(row));
            }
        }
    };
    // A null dataProvider fails both casts, as does an object of another type, and the result is
    // then empty.
    if (const auto* flat = dynamic_cast<const platform::ListCollection*>(dataProvider)) {
        collect(flat->items());
    } else if (const auto* grouped = dynamic_cast<const platform::HierarchicalCollection*>(dataProvider)) {
        for (const platform::ListGroup& group : grouped->groups()) {
            collect(group.children);
        }
    }
    return rows;
}

} // namespace

SettingManager& SettingManager::CurrentManager() {
    if (!*currentSettingManager) {
        // The returned pointer can be dropped, because onCreated has stored a shared one by the
        // time the next line dereferences it.
        platform::create<SettingManager>();
    }
    return **currentSettingManager;
}

SettingManager::SettingManager()
    : _recordFrameRate(platform::create<SettingRecord>(LSO_NAME, SLIDER_FRAME_RATE,
                                                       platform::runtime().nativeStage().frameRate(),
                                                       platform::guarded(this, &SettingManager::applyFrameDuration))),
      _recordMuteVolume(platform::create<SettingRecord>(LSO_NAME, TOGGLE_MUTE_VOLUME, false,
                                                        platform::guarded(this, &SettingManager::applyMuteVolume))) {
    // The first manager passes because the global is filled in onCreated, after construction.
    if (*currentSettingManager) {
        throw platform::Error();
    }
}

void SettingManager::onCreated() {
    currentSettingManager = platform::shared(this);
}

SettingManager& SettingManager::setting(platform::SoundPtr feedbackSound) {
    _feedbackSound = std::move(feedbackSound);
    return *this;
}

void SettingManager::applyFrameDuration() {
    platform::runtime().nativeStage().setFrameRate(_recordFrameRate->number());
}

double SettingManager::BGMVolume() const {
    return volumeMultiplierOf(_recordBGMVolume.get());
}

double SettingManager::SFXVolume() const {
    return volumeMultiplierOf(_recordSFXVolume.get());
}

// The first call creates the record with defaultVolume; later calls only send the record's current
// value to the music track.
void SettingManager::applyBGMVolume(double defaultVolume) {
    if (!_recordBGMVolume) {
        // The lambda is needed because a member pointer would not carry the default argument. The
        // 50 that it passes has no effect once the record exists.
        _recordBGMVolume = platform::create<SettingRecord>(LSO_NAME, SLIDER_BGM_VOLUME, defaultVolume,
                                                           platform::guarded(this, [this] { applyBGMVolume(); }));
    }
    SoundManager::requireCurrent().setTrackVolume(SoundTrack::BGM_TRACK, BGMVolume());
}

void SettingManager::applySFXVolume(double defaultVolume) {
    if (!_recordSFXVolume) {
        _recordSFXVolume = platform::create<SettingRecord>(LSO_NAME, SLIDER_SFX_VOLUME, defaultVolume,
                                                           platform::guarded(this, [this] { applySFXVolume(); }));
    }
    // One record drives three tracks, so the normal, left and right effects keep a common volume.
    for (const auto track : {SoundTrack::NORMAL_SFX_TRACK, SoundTrack::LEFT_SFX_TRACK, SoundTrack::RIGHT_SFX_TRACK}) {
        SoundManager::requireCurrent().setTrackVolume(track, SFXVolume());
    }
}

void SettingManager::setVolumeMute(bool isMute) {
    _recordMuteVolume->trySetValue(isMute);
}

void SettingManager::applyMuteVolume() {
    SoundManager::setMute(isVolumeMute());
}

SettingManager::SliderItemPtr SettingManager::createFrameRateSlider(platform::TexturePtr texture,
                                                                    SliderFactory sliderFactory, int minimum,
                                                                    int maximum) {
    auto item = platform::create<SliderSettingListItemData>(_recordFrameRate, std::move(texture), SLIDER_FRAME_RATE,
                                                            std::move(sliderFactory), minimum, maximum);
    item->alertFunction = frameRateAlert;
    return item;
}

SettingManager::SliderItemPtr SettingManager::createBGMVolumeSlider(platform::TexturePtr texture,
                                                                    SliderFactory sliderFactory) {
    // Once the row exists, a later call ignores its texture and sliderFactory.
    if (!_bgmListItemData) {
        // playBGMFeedbackSound dereferences _bgmListItemData, so the preview must not run before
        // this assignment is done.
        _bgmListItemData = createVolumeSlider(_recordBGMVolume, SLIDER_BGM_VOLUME, std::move(texture),
                                              std::move(sliderFactory), &SettingManager::playBGMFeedbackSound);
    }
    return _bgmListItemData;
}

SettingManager::SliderItemPtr SettingManager::createSfxVolumeSlider(platform::TexturePtr texture,
                                                                    SliderFactory sliderFactory) {
    if (!_sfxListItemData) {
        _sfxListItemData = createVolumeSlider(_recordSFXVolume, SLIDER_SFX_VOLUME, std::move(texture),
                                              std::move(sliderFactory), &SettingManager::playSFXFeedbackSound);
    }
    return _sfxListItemData;
}

void SettingManager::saveSettings(const platform::Object* dataProvider) {
    for (const auto& row : settingRowsOf(dataProvider)) {
        row->saveSetting();
    }
}

bool SettingManager::hasUnsaveSettings(const platform::Object* dataProvider) {
    // Stops at the first unsaved row, and gives false for an empty list.
    return std::ranges::any_of(settingRowsOf(dataProvider), &ISettingListItemData::hasUnSaveSetting);
}

bool SettingManager::applySettings(const platform::Object* dataProvider) {
    for (const auto& row : settingRowsOf(dataProvider)) {
        row->applySetting();
    }
    return false;
}

SettingManager::SliderItemPtr SettingManager::createVolumeSlider(const RecordPtr& record, std::string_view label,
                                                                 platform::TexturePtr texture,
                                                                 SliderFactory sliderFactory,
                                                                 void (SettingManager::*preview)() const) {
    return platform::create<SliderSettingListItemData>(record, std::move(texture), label, std::move(sliderFactory), 0,
                                                       FULL_VOLUME, platform::guarded(this, preview));
}

void SettingManager::playFeedbackSound(const ISettingListItemData& item) const {
    if (!_feedbackSound) {
        return;
    }
    SoundManager& sounds = SoundManager::requireCurrent();
    // Ends the previous preview before the track is turned to the new level.
    sounds.stopTrack(SoundTrack::TEST_VOLUME_TRACK);
    // The level comes from the row's tempValue, not from the record, so a value can be heard
    // before it is saved: 30 plays at 0.3. The separate track leaves the music and effect volumes
    // alone.
    sounds.setTrackVolume(SoundTrack::TEST_VOLUME_TRACK, item.tempValue().toNumber() / FULL_VOLUME);
    sounds.playSoundOnTrack(SoundTrack::TEST_VOLUME_TRACK, _feedbackSound);
}

} // namespace morvik
