/*
 * Looks an icon up in the current theme's atlas, and gives null both without a current theme and
 * for an unknown name.
 */
#include "morvik/display/responses/social/ThemeIcon.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/theme/DefaultTheme.h"

namespace morvik {

platform::DisplayObjectPtr createThemeIcon(std::string_view name, double scale) {
    const DefaultTheme* theme = DefaultTheme::CurrentTheme();
    const platform::TexturePtr texture = theme ? theme->uiTextureAtlas()->texture(name) : nullptr;
    return texture ? GUIUtil::createIcon(texture, scale) : nullptr;
}

} // namespace morvik
