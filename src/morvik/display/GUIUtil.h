#pragma once

#include "morvik/data/responses/TriggeredFunc.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Callback.h"
#include "platform/core/Global.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/display/tree/Image.h"
#include "platform/kit/buttons/ToggleButton.h"
#include "platform/kit/list/PickerList.h"
#include "platform/kit/media/ImageLoader.h"
#include "platform/kit/popup/Alert.h"
#include "platform/kit/text/TextRenderer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvik {

/// `{"OK"}`, or `{"Retry", {this, &Loader::retry}}`. Every button closes its alert.
struct AlertButton {
    std::string label;
    TriggeredFunc triggered{};
};

struct LoginButtonOptions {
    /// Without it, the button stays selected.
    std::string logoutEventType{};
    platform::DisplayObjectPtr icon{};
    platform::DisplayObjectPtr selectedIcon{};
    std::string label{};
    std::string selectedLabel{};
    std::string style{};
    TriggeredFunc triggeredFunc{};
};

struct PickerListOptions {
    std::string style{};
    std::string itemRendererStyle{};
    platform::PickerList::ButtonFactory buttonFactory{};
    platform::ItemRenderer::Factory itemRendererFactory{};
    TriggeredFunc changeHandler{};
};

/// Makes the small controls of the interface, so that they all start with the same settings.
/// An empty label, text or style name is none.
class GUIUtil {
public:
    static inline platform::Global<bool> AUTO_ALERT_TITLE_UPPER_CASE{true};

    // Pictures. A scaled one takes `scale`, or else the theme's icon scale. The alpha is capped at 0.99.

    static std::shared_ptr<platform::Image> createImage(platform::TexturePtr texture, bool isScaled, double alpha = 1,
                                                        bool touchable = false, double scale = platform::NOT_A_NUMBER);
    /// An untouchable image at a scale of its own.
    static std::shared_ptr<platform::Image> createIcon(platform::TexturePtr texture, double scale);
    static std::shared_ptr<platform::ImageLoader> createImageLoader(platform::TexturePtr texture, bool isScaled,
                                                                    double alpha = 1, bool touchable = false,
                                                                    double scale = platform::NOT_A_NUMBER,
                                                                    bool maintainAspectRatio = true);

    // Quads of 1 by 1, for the caller to size.

    static std::shared_ptr<platform::Quad> createQuad(platform::Color color, double alpha = 1, bool touchable = false);
    static std::shared_ptr<platform::Quad> createColorQuad(double alpha = 1, bool touchable = false);
    static platform::Color getRandomColor(platform::Color lowerColor = platform::BLACK,
                                          platform::Color upperColor = platform::WHITE);
    static platform::Color getRandomMonoColor(int lowerGrey = 0, int upperGrey = 255);

    // Buttons. One that is made without a label never shows any; pass a blank to set one later.

    static std::shared_ptr<platform::Button> createGUIButton(platform::DisplayObjectPtr icon = nullptr,
                                                             std::string_view label = {}, std::string_view style = {},
                                                             const TriggeredFunc& triggeredFunc = {});
    static std::shared_ptr<platform::ToggleButton> createGUIToggleButton(platform::DisplayObjectPtr icon = nullptr,
                                                                         std::string_view label = {},
                                                                         std::string_view selectedLabel = {},
                                                                         std::string_view style = {},
                                                                         const TriggeredFunc& triggeredFunc = {});
    /// Selected means muted.
    static std::shared_ptr<platform::ToggleButton> createGUIVolumeButton(platform::DisplayObjectPtr normalIcon,
                                                                         platform::DisplayObjectPtr muteIcon,
                                                                         bool isMute, std::string_view style = {},
                                                                         const TriggeredFunc& invertMuteFunc = {});
    /// Selected and unselected by the events of `dispatcher`, and never by a tap.
    static std::shared_ptr<platform::ToggleButton> createGUILoginButton(platform::EventDispatcher& dispatcher,
                                                                        std::string_view loginEventType,
                                                                        const LoginButtonOptions& options = {});

    // Texts, which are never cut short.

    static std::shared_ptr<platform::TextRenderer>
    createGUIRenderer(std::string_view text = {}, std::string_view style = {}, bool touchable = false);
    /// Anything but a bitmap-font or an element format is an error.
    static std::shared_ptr<platform::TextRenderer> createGUIRendererWithFormat(const platform::AnyTextFormat& format,
                                                                               std::string_view text = {},
                                                                               std::string_view style = {},
                                                                               bool touchable = false);

    /// Shows the alert at once. `options` gives the icon, the modality, the centring and the factories.
    static std::shared_ptr<platform::Alert> createAlert(std::string_view message, std::string_view title = {},
                                                        const std::vector<AlertButton>& buttonList = {},
                                                        platform::AlertOptions options = {});

    // Textures that upload themselves again after a lost device. An empty source is an error.

    static platform::TexturePtr createAutoRestoreTexture(platform::Bitmap bitmap, double scale = 1);
    /// The bytes of the picture file must outlive the texture. `onUploaded` runs after this call has returned.
    static platform::TexturePtr
    createAutoRestoreTexture(platform::ByteView file, double scale = 1,
                             platform::Callback<void(platform::TexturePtr)> onUploaded = {});
    static std::shared_ptr<platform::TextureAtlas>
    createAutoRestoreTextureAtlas(platform::ByteView file, std::string_view descriptionXml,
                                  platform::Callback<void(platform::TexturePtr)> onUploaded = {});

    // Picker lists.

    /// Nothing is selected at first.
    static std::shared_ptr<platform::PickerList> createGUIPickerList(std::shared_ptr<platform::ListCollection> data,
                                                                     const PickerListOptions& options = {});
    /// Shows the texture of the selected item on the button of the picker list that sent the event.
    static void defaultPickerListChangeHandler(platform::Event& event);
    /// For rows that show the label and the texture of an `IResponseData`.
    static platform::ItemRenderer::Factory defaultItemRendererFactory(bool hasLabel = true, bool hasIcon = true);
    static std::string defaultLabelFunction(const platform::Value& /*item*/) { return {}; }

    static platform::Control& applyPropertyGUI(platform::Control& control, std::string_view style = {},
                                               std::string_view eventType = {}, const TriggeredFunc& listener = {});
};

} // namespace morvik
