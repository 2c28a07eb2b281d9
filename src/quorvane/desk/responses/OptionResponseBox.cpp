/*
 * Keeps one settings box and hands it out through `CurrentBox`. The first call creates it,
 * `onCreated` records it in `_current`, and later calls return that same box. Its rows come from
 * the setting manager and are built before the base class is constructed. Removal from the stage
 * does not dispose the box, so it can be shown again.
 */
#include "quorvane/desk/responses/OptionResponseBox.h"

#include "morvik/data/renderers/settings/GamePadSettingListItemData.h"
#include "morvik/data/renderers/settings/SliderSettingListItemData.h"
#include "morvik/data/settings/SettingManager.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "platform/kit/list/List.h"
#include "platform/sound/Sound.h"
#include "quorvane/data/EmbeddedAssets.h"

namespace quorvane {

namespace {

std::shared_ptr<platform::ListCollection> createSettingRows() {
    auto& settings = morvik::SettingManager::CurrentManager();
    settings.setting(std::make_shared<platform::Sound>(embeddedAsset(OptionResponseBox::SOUND_FEEDBACK)));

    auto rows = platform::create<platform::ListCollection>();
    rows->addItem(settings.createBGMVolumeSlider(morvik::DefaultTheme::uiTexture("volume")));
    rows->addItem(settings.createSfxVolumeSlider(morvik::DefaultTheme::uiTexture("volume")));
    if (OptionResponseBox::isWeb) {
        rows->addItem(
            platform::create<morvik::GamePadSettingListItemData>(morvik::DefaultTheme::uiTexture("game pad")));
    }
    return rows;
}

} // namespace

OptionResponseBox& OptionResponseBox::CurrentBox() {
    if (!*_current) {
        // The result can be dropped because `onCreated` stores the box; without that, the next
        // line would dereference an empty pointer.
        platform::create<OptionResponseBox>();
    }
    return **_current;
}

OptionResponseBox::OptionResponseBox(const morvik::DefaultTemplatePtr& prototype,
                                     const morvik::OptionalDesigner& designer)
    : BaseSettingResponseBox(prototype, designer, "Settings", createSettingRows()) {
    if (*_current) {
        throw platform::Error("Duplicate Option Box.");
    }
    list().addStyleName(morvik::DefaultTheme::TRANSPARENT_SKIN);
    if (!isWeb) {
        list().setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    }
    list().setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    disposeOnRemoved = false;
}

void OptionResponseBox::onCreated() {
    BaseSettingResponseBox::onCreated();
    // The box registers itself here because a constructor cannot yet obtain a shared pointer to
    // its own object.
    _current = platform::shared(this);
}

} // namespace quorvane
