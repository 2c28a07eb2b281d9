#pragma once

#include "morvik/display/theme/DefaultTheme.h"

namespace quorvane {

/// Gives the response buttons of all boxes and screens their colours: green to go on, plain to go back.
/// It names their styles, so it must exist before the first of them is built.
class MainTheme : public morvik::DefaultTheme {
public:
    static constexpr std::string_view COLOR_BUTTON_LEFT = "COLOR_BUTTON_LEFT";
    static constexpr std::string_view COLOR_BUTTON_RIGHT = "COLOR_BUTTON_RIGHT";
    /// For large buttons that are seen through, which would be blank without a colour.
    static constexpr std::string_view COLOR_CARD_GOLD = "COLOR_CARD_GOLD";
    static constexpr std::string_view COLOR_CARD_SKY = "COLOR_CARD_SKY";
    static constexpr std::string_view COLOR_CARD_LEAF = "COLOR_CARD_LEAF";
    static constexpr platform::Color CONFIRM_COLOR = 0x5BE400;

    explicit MainTheme(std::shared_ptr<platform::TextureAtlas> atlas);

protected:
    void initializeStyleProviders() override;

    virtual void buttonLeftResponseSkinInitializer(platform::Button& button);
    virtual void buttonRightResponseSkinInitializer(platform::Button& button);
    virtual void buttonMiddleResponseSkinInitializer(platform::Button& button);
};

} // namespace quorvane
