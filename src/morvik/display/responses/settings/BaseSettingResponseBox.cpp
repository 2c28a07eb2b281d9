/*
 * Edits settings in a list and takes care of saving them when the box is left. The rows in the
 * list's data provider are the shared state: `SettingManager` checks them for unsaved values and
 * stores them. The right response saves at once, while the left one first asks if there is
 * something to lose. Both end in `close`, except when saving fails.
 */
#include "morvik/display/responses/settings/BaseSettingResponseBox.h"

#include "morvik/data/settings/SettingManager.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/responses/settings/SettingListItemRenderer.h"
#include "morvik/display/theme/ThemeSettings.h"
#include "platform/core/Log.h"

namespace morvik {
namespace {

constexpr double SETTING_ACCESSORY_WIDTH = 100;
constexpr double SETTING_ACCESSORY_OFFSET = -10;
constexpr double SETTING_ROW_PADDING = 2;

} // namespace

// The content is always a `platform::List` made here, which is what the static cast in `list`
// relies on. The default factory is virtual and bound by member pointer, so a call made after
// construction reaches the override of a derived box.
BaseSettingResponseBox::BaseSettingResponseBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer,
                                               std::string_view title,
                                               std::shared_ptr<platform::ListCollection> dataProvider,
                                               bool autoFitContent, double contentWidth, double contentHeight,
                                               std::string_view leftResponseLabel, std::string_view rightResponseLabel)
    : ContentBox(prototype, designer, title, platform::create<platform::List>(), autoFitContent, contentWidth,
                 contentHeight),
      itemRendererFactory(platform::guarded(this, &BaseSettingResponseBox::defaultItemRendererFactory)) {
    list().setDataProvider(std::move(dataProvider));
    list().setSelectable(false);
    getTemplate().setResponseArea({leftResponse(textOr(leftResponseLabel, "Don't Save")),
                                   rightResponse(textOr(rightResponseLabel, "Save Settings"))});
}

std::shared_ptr<platform::ItemRenderer> BaseSettingResponseBox::defaultItemRendererFactory() const {
    auto renderer = platform::create<SettingListItemRenderer>();
    // Only the width is fixed; the height is passed as not a number.
    renderer->setAccessarySize(SETTING_ACCESSORY_WIDTH, platform::NOT_A_NUMBER);
    renderer->setAccessoryOffsetX(SETTING_ACCESSORY_OFFSET);
    renderer->setPadding(SETTING_ROW_PADDING);
    for (const auto name :
         {ThemeSettings::IS_SCALED, ThemeSettings::TRANSPARENT_SKIN, ThemeSettings::HALF_ALPHA_SKIN}) {
        renderer->addStyleName(name);
    }
    return renderer;
}

void BaseSettingResponseBox::initialize() {
    ContentBox::initialize();
    // Done here and not in the constructor, so that a caller can replace `itemRendererFactory`
    // between creating the box and showing it. A later change has no effect on the list.
    list().setItemRendererFactory(itemRendererFactory);
}

void BaseSettingResponseBox::leftButtonTriggerHandler() {
    // With nothing unsaved the box closes without a question. Otherwise it stays open under the
    // alert, and the chosen answer decides how it is left.
    if (!SettingManager::hasUnsaveSettings(list().dataProvider().get())) {
        close();
        return;
    }
    GUIUtil::createAlert("Save new setting before back?", "SETTING UNSAVE",
                         {{"Yes, Save", {this, &BaseSettingResponseBox::closeWithSave}},
                          {"No", {this, &BaseSettingResponseBox::closeWithoutSave}}});
}

void BaseSettingResponseBox::closeWithSave() {
    try {
        SettingManager::saveSettings(list().dataProvider().get());
    } catch (const platform::Error& error) {
        // An error that was already reported is not logged a second time, but the player is told
        // in either case.
        if (!platform::isReported(error)) {
            platform::logLine("[WARNING] The settings were not saved:", error.what());
        }
        GUIUtil::createAlert("The new setting could not be saved.", "FAILURE", {{"OK"}});
        // Leaving here skips `close`, so the changed rows remain on show and the player can try
        // again.
        return;
    }
    close();
    GUIUtil::createAlert("New setting saved.", "COMPLETE", {{"OK"}});
}

} // namespace morvik
