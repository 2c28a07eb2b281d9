#pragma once

#include "platform/core/Color.h"
#include "platform/core/Global.h"
#include "platform/host/Renderer.h"
#include "platform/kit/popup/PopUpManager.h"

#include <string>
#include <string_view>

namespace morvik {

/// The class-wide face of `DefaultTheme`, which is there before any theme is. A setting is read at the
/// moment it is used, so a change reaches what is styled or shown afterwards and never what exists.
class ThemeSettings {
public:
    // Style names that have a style function.
    static constexpr std::string_view PRIMARY_SKIN = "morvik-skin-1";
    static constexpr std::string_view SECONDARY_SKIN = "morvik-skin-2";
    static constexpr std::string_view TRANSPARENT_SKIN = "morvik-transparent-skin";
    /// For a button whose skins its maker supplies.
    static constexpr std::string_view CUSTOM_SKIN = "morvik-custom-skin";
    static constexpr std::string_view BACK_BUTTON_SKIN = "morvik-back-button";
    static constexpr std::string_view MENU_BUTTON_SKIN = "morvik-menu-button";
    static constexpr std::string_view SEPERATED_LINE_ITEM_RENDERER = "morvik-seperated-line-item-renderer";
    static const std::string_view PICKER_LIST_ITEM_RENDERER;
    static inline platform::Global<std::string> COMPONENT_NAME_ALERT_BUTTON_GROUP_BUTTON{"morvik-alert-button"};
    /// Left for a game's own theme to register.
    static constexpr std::string_view MISSION_ITEM_RENDERER = "morvik-mission-item-renderer";

    // Tokens, which adjust whatever style the control has.
    static constexpr std::string_view DEFAULT_HEADER_CHILD = "morvik-default-header";
    /// Exchanges the up and the down skin.
    static constexpr std::string_view INVERT_SKIN = "morvik-invert-skin";
    static constexpr std::string_view HALF_ALPHA_SKIN = "morvik-half-alpha";
    /// Images and icon loaders take `SCALE_ICON`.
    static constexpr std::string_view IS_SCALED = "morvik-is-scaled";
    static constexpr std::string_view MUTE_SOUND_CLICK = "morvik-mute-sound-click";
    static constexpr std::string_view LIST_LAYOUT_VARIABLE_ITEM_DIMENSION = "morvik-variable-item-dimension";

    /// A factory of 100 by 100 quads.
    static platform::DisplayObjectFactory buildPopUpOverlayFunc(platform::Color color = 0x1A1A1A, double alpha = 0.5);

    /// Multiplies skin sizes, paddings, gaps and minimum sizes.
    static inline platform::Global<double> SCALE{0.5};
    static inline platform::Global<double> SCALE_ICON{0.5};
    static inline platform::Global<platform::Smoothing> TEXT_SMOOTHING{platform::Smoothing::Bilinear};
    static inline platform::Global<platform::Smoothing> ICON_SMOOTHING{platform::Smoothing::Bilinear};
    static inline platform::Global<platform::Color> THEME_BACKGROUND_COLOR{platform::BLACK};
    static inline platform::Global<platform::Color> MODAL_OVERLAY_COLOR{0x29241E};
    static inline platform::Global<double> MODAL_OVERLAY_ALPHA{0.8};
    static inline platform::Global<double> HEADER_HEIGHT{50};
    static inline platform::Global<double> HEADER_CHILD_WIDTH{75};
    static inline platform::Global<double> HEADER_CHILD_HEIGHT{43};
    static inline platform::Global<platform::Color> LIST_HEADER_BACKGROUND_COLOR{0xA40000};
    static inline platform::Global<double> LIST_BACKGROUND_ALPHA{1};
    static inline platform::Global<double> GROUPEDLIST_BACKGROUND_ALPHA{0.85};
    static inline platform::Global<double> CALLOUT_DEFAULT_PADDING{16};

    /// Makes the menu background, which lies under everything.
    static inline platform::Global<platform::DisplayObjectFactory> createBackgroundFunc;
    /// Makes the panel behind alerts, lists and dialog boxes.
    static inline platform::Global<platform::DisplayObjectFactory> createGUIBackgroundFunc{
        buildPopUpOverlayFunc(platform::BLACK, 0.5)};
    /// Makes the overlay under modal boxes and alerts. Without it the theme's default overlay serves.
    static inline platform::Global<platform::DisplayObjectFactory> createPopUpOverlayFunc;

protected:
    static constexpr std::string_view INTERNAL_HAS_DEFAULT_ICON = "internal-morvik-has-default-icon";
    static constexpr std::string_view INTERNAL_HAS_DEFAULT_SELECTED_ICON = "internal-morvik-has-default-selected-icon";

    static inline platform::Global<int> ORIGINAL_DPI_IPHONE_RETINA{326};
    static inline platform::Global<int> ORIGINAL_DPI_IPAD_RETINA{264};
};

} // namespace morvik
