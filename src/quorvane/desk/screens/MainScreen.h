#pragma once

#include "morvik/display/screens/WelcomeScreen.h"
#include "platform/kit/buttons/ToggleButton.h"

namespace quorvane {

/// The title screen. It handles its settings and mute buttons; the world wires the other two to their screens.
class MainScreen : public morvik::WelcomeScreen {
public:
    /// Without a texture there is no title picture.
    MainScreen(std::string_view name, platform::TexturePtr titleObject,
               const morvik::DefaultTemplatePtr& prototype = nullptr, const morvik::OptionalDesigner& designer = {},
               morvik::ITransitionListener* listener = nullptr);
    /// With the title as an embedded picture file.
    MainScreen(std::string_view name, platform::ByteView titleObject,
               const morvik::DefaultTemplatePtr& prototype = nullptr, const morvik::OptionalDesigner& designer = {},
               morvik::ITransitionListener* listener = nullptr);

    void templateInitializeHandler() override;

    const std::shared_ptr<platform::Button> btnPlay;
    const std::shared_ptr<platform::Button> btnSetting;
    /// Selected while the sound is muted.
    const std::shared_ptr<platform::ToggleButton> btnMute;
    const std::shared_ptr<platform::Button> btnAbout;

protected:
    void onAddedToStage() override;

    virtual void showOptionHandler();

private:
    void placeTitle();
    void placeStart();
    void placeCornerButtons();
    void placeVersion();

    platform::TexturePtr _titleTexture;
};

} // namespace quorvane
