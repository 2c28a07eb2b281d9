/*
 * Thin makers for the recurring icons and buttons, which fix the atlas, the skin and the alignment
 * so that the screens look alike. The icon buttons build on uiIcon, while createMenuChoice takes
 * an icon that is ready made.
 */
#include "quorvane/desk/theme/Controls.h"

#include "morvik/data/settings/SettingManager.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "platform/display/tree/Image.h"
#include "platform/kit/buttons/ToggleButton.h"

namespace quorvane {

platform::DisplayObjectPtr uiIcon(std::string_view region, double scale) {
    return morvik::GUIUtil::createIcon(morvik::DefaultTheme::uiTexture(region), scale);
}

std::shared_ptr<platform::Button> createIconButton(std::string_view region, double scale,
                                                   const morvik::TriggeredFunc& action) {
    return morvik::GUIUtil::createGUIButton(uiIcon(region, scale), "", morvik::DefaultTheme::TRANSPARENT_SKIN, action);
}

// The stored setting is read once, when the button is made, and a tap inverts the setting instead
// of writing the button's state. If the mute is changed elsewhere, the owner has to set the button
// again, as MainScreen does.
std::shared_ptr<platform::ToggleButton> createMuteToggle(double scale) {
    return morvik::GUIUtil::createGUIVolumeButton(
        uiIcon("volume", scale), uiIcon("mute", scale), morvik::SettingManager::CurrentManager().isVolumeMute(),
        morvik::DefaultTheme::TRANSPARENT_SKIN, [] { morvik::SettingManager::CurrentManager().invertVolumeMute(); });
}

std::shared_ptr<platform::Button> createMenuChoice(platform::DisplayObjectPtr icon, std::string_view label,
                                                   std::string_view style, const morvik::TriggeredFunc& action) {
    constexpr double INDENT = 50;

    auto button = morvik::GUIUtil::createGUIButton(std::move(icon), label, style, action);
    // Centred content would shift with the length of the label; left alignment with a fixed indent
    // keeps the icons in one column.
    button->setHorizontalAlign(platform::HorizontalAlign::Left);
    button->setPaddingLeft(INDENT);
    return button;
}

} // namespace quorvane
