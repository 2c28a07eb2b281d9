#pragma once

#include "morvik/services/gamecenter/IGameCenterListener.h"
#include "morvik/world/BaseWorld.h"
#include "morvik/world/IWorldListener.h"
#include "platform/display/texture/TextureAtlas.h"
#include "quorvane/desk/fonts/FontHatten.h"

namespace platform {
class RootClip;
}

namespace quorvane {

class Templates;

/// The game's world. It sets up every service, asset and screen, in the order in which they depend on one another,
/// and after that only starts games and reports errors. The navigator holds the screens and each manager holds itself.
class Test : public morvik::IWorldListener, public morvik::BaseWorld, public morvik::IGameCenterListener {
public:
    using FontClass = FontHatten;

    static constexpr std::string_view MAIN_SCREEN = "MainScreen";
    static constexpr std::string_view MODE_SCREEN = "ModeScreen";
    static constexpr std::string_view ABOUT_SCREEN = "AboutScreen";
    static constexpr std::string_view GAME_SCREEN = "GameScreen";

    // The embedded files of the two atlases.
    static constexpr std::string_view ATLAS_IMAGE = "UI.png";
    static constexpr std::string_view ATLAS_XML = "UI.xml";
    static constexpr std::string_view OTHER_IMAGE = "Other.png";
    static constexpr std::string_view OTHER_XML = "Other.xml";

    static inline platform::Global<std::shared_ptr<platform::TextureAtlas>> UI_ATLAS;
    static inline platform::Global<std::shared_ptr<platform::TextureAtlas>> OTHER_ATLAS;

    /// Without a root clip there is no loading picture. With `debug`, analytics is queued but never posted.
    explicit Test(platform::RootClip* rootClip = nullptr, bool debug = true);

    void onWorldCreationStart() override;
    void onWorldCreationCompleted() override;
    void catchErrorHandler(platform::Event& event) override;

    // The game has no use for the game center's news.
    void onGameCenterStart() override {}
    void onGameCenterSetupSucceeded() override {}
    void onGameCenterSignInStart() override {}
    void onGameCenterSignInFailed() override {}
    void onGameCenterSignInSucceeded() override {}
    void onSlotSynced(int /*stateKey*/, const platform::Value& /*data*/) override {}
    void onSlotSaved(int /*stateKey*/, const platform::Value& /*data*/) override {}
    void onSlotDeleted(int /*stateKey*/) override {}

protected:
    void onCreated() override;

    /// The last step of the start, once both atlases are on the graphics device.
    virtual void afterLoadTextureFunc();

private:
    void showLoadingPicture();
    void loadAtlases();
    /// Returns the title screen.
    const morvik::IBaseScreen& createScreens(const Templates& templates);

    platform::Ref<platform::RootClip> _rootClip;
    bool _isDebug;
};

} // namespace quorvane
