/*
 * Brings the game up in stages, each begun by the end of the one before. `onCreated` sets the
 * values for the whole engine and starts the world; once that is created, the two atlases are
 * loaded one after the other. Only then does `afterLoadTextureFunc` build what draws on them:
 * fonts, picture indexes, theme, templates and at last the screens. The static atlas pointers are
 * the state these stages share, so code that needs a picture belongs after the second upload.
 */
#include "quorvane/Test.h"

#include "morvik/data/local/ClassAliases.h"
#include "morvik/data/local/LDeviceUID.h"
#include "morvik/data/settings/SettingManager.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/game/func/FuncLoader.h"
#include "platform/core/Callback.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/texture/AssetManager.h"
#include "platform/stage/Movie.h"
#include "platform/stage/RootClip.h"
#include "platform/stage/Runtime.h"
#include "quorvane/FrameResource.h"
#include "quorvane/FrameResource2.h"
#include "quorvane/Preloader.h"
#include "quorvane/data/EmbeddedAssets.h"
#include "quorvane/desk/fonts/Fonts.h"
#include "quorvane/desk/responses/OptionResponseBox.h"
#include "quorvane/desk/screens/AboutScreen.h"
#include "quorvane/desk/screens/GameModes.h"
#include "quorvane/desk/screens/GameScreen.h"
#include "quorvane/desk/screens/MainScreen.h"
#include "quorvane/desk/screens/ModeScreen.h"
#include "quorvane/desk/theme/Backgrounds.h"
#include "quorvane/desk/theme/MainScreenNavigator.h"
#include "quorvane/desk/theme/MainTheme.h"
#include "quorvane/desk/theme/Templates.h"
#include "quorvane/online/Analytics.h"
#include "quorvane/online/OnlineServices.h"
#include "quorvane/online/Sharing.h"
#include "quorvane/sound/MainSoundManager.h"

namespace quorvane {

namespace {

/// A small tablet would have too few points left at twice the density.
double tabletDensityMultiplier(const platform::NativeStage& stage) {
    constexpr platform::Size SMALLEST_STAGE{420, 270};

    // Halving gives the points left at a multiplier of 2. A screen of 800 by 600 leaves 400 by
    // 300, and 400 is below 420, so it gets 1.5; 1024 by 768 leaves 512 by 384 and gets 2. One
    // side that is too short is enough.
    const bool isSmall =
        stage.fullScreenWidth() / 2.0 < SMALLEST_STAGE.width || stage.fullScreenHeight() / 2.0 < SMALLEST_STAGE.height;
    return isSmall ? 1.5 : 2;
}

// The uploaded sheet is not passed on: the callback only signals the moment, and the atlas comes
// from the return value.
std::shared_ptr<platform::TextureAtlas> loadAtlas(std::string_view image, std::string_view description,
                                                  platform::Callback<void()> onUploaded) {
    return morvik::GUIUtil::createAutoRestoreTextureAtlas(
        embeddedAsset(image), platform::asText(embeddedAsset(description)),
        [onUploaded = std::move(onUploaded)](const platform::TexturePtr& /*sheet*/) { onUploaded(); });
}

// Both indexes share one asset manager, but each has its own static `manager` and must be given it
// before its first `instance`.
void installAssetIndex() {
    const auto assets = std::make_shared<platform::AssetManager>();
    assets->addTextureAtlas("UI", Test::UI_ATLAS);
    assets->addTextureAtlas("Other", Test::OTHER_ATLAS);
    FrameResource::manager = assets;
    FrameResource2::manager = assets;
}

void installTheme(platform::Size stage) {
    const auto theme = platform::create<MainTheme>(*Test::UI_ATLAS);
    MainTheme::createGUIBackgroundFunc = createPanelBackground;
    // Captures the size by value, because the function is stored and called after this parameter
    // is gone.
    MainTheme::createBackgroundFunc = [stage] { return createMenuBackground(stage); };
    // Replaces the 1 from `onWorldCreationCompleted`, and has to come before `initialize` to count
    // there.
    MainTheme::SCALE_ICON = 0.75;
    theme->initialize();
    OnlineServices::styleSocialButtons(*theme);
}

void installSound() {
    constexpr double DEFAULT_MUSIC_VOLUME = 60;

    platform::create<MainSoundManager>();
    auto& settings = morvik::SettingManager::CurrentManager();
    settings.applyMuteVolume();
    settings.applyBGMVolume(DEFAULT_MUSIC_VOLUME);
    settings.applySFXVolume();
}

} // namespace

Test::Test(platform::RootClip* rootClip, bool debug)
    : BaseWorld(platform::runtime().nativeStage(), "portrait", false, this), _rootClip(rootClip), _isDebug(debug) {}

void Test::onCreated() {
    morvik::FuncLoader::isDebugMode = _isDebug;
    platform::DisplayEngine::setMultitouchEnabled(true);
    TABLET_DENSITY_MULTIPLIER = tabletDensityMultiplier(rootStage());
    rootStage().settings.quality = "medium";
    rootStage().setFrameRate(60);
    start([] { return platform::create<MainScreenNavigator>(); });
}

void Test::onWorldCreationStart() {
    morvik::ClassAliases::registerClassAlias<morvik::LDeviceUID>(morvik::LDeviceUID::CLASS_ALIAS_NAME);
    Analytics::start();
}

void Test::catchErrorHandler(platform::Event& event) {
    Analytics::reportUncaughtError(event.data().toText());
}

void Test::onWorldCreationCompleted() {
    // The clip may be null, and then the world starts without a loading picture.
    if (_rootClip) {
        showLoadingPicture();
    }
    OnlineServices::startAds();
    Sharing::shortenLinks();
    MainTheme::THEME_BACKGROUND_COLOR = platform::BLACK;
    MainTheme::SCALE = 1;
    MainTheme::SCALE_ICON = 1;
    loadAtlases();
}

void Test::showLoadingPicture() {
    auto picture = platform::create<morvik::MoviePreloader>(*_rootClip, embeddedAsset("loading.movie"),
                                                            morvik::BaseFrame::NEVER_ADVANCE);
    // The function is stored in the picture itself, so it holds a plain reference; a shared
    // pointer would make the picture keep itself alive. With a screen 1000 wide the movie gets at
    // most 450.
    picture->initializeFunc = [&owner = *picture, screenWidth = rootStage().fullScreenWidth()] {
        Preloader::place(*owner.displayObject(), screenWidth * Preloader::DEFAULT_RELATIVE_SCALE);
    };
    setPreloader(std::move(picture));
}

// The second load starts in the callback of the first, so both atlases are set when
// `afterLoadTextureFunc` runs. That method reads `UI_ATLAS`, which is assigned only when
// `loadAtlas` returns, so the upload must be reported after that. `guarded` ties both callbacks to
// this object.
void Test::loadAtlases() {
    const auto loadUiAtlas = [this] {
        UI_ATLAS = loadAtlas(ATLAS_IMAGE, ATLAS_XML, platform::guarded(this, &Test::afterLoadTextureFunc));
    };
    OTHER_ATLAS = loadAtlas(OTHER_IMAGE, OTHER_XML, platform::guarded(this, loadUiAtlas));
}

void Test::afterLoadTextureFunc() {
    Fonts::install(**UI_ATLAS);
    installAssetIndex();

    const platform::Size stage{platform::currentStage().stageWidth(), platform::currentStage().stageHeight()};
    installTheme(stage);
    const Templates templates(stage);
    morvik::DefaultTemplate::PROTOTYPE = templates.dialog();

    installSound();
    platform::create<OptionResponseBox>(templates.dialog(), templates.settingsArea());

    OnlineServices::styleSocialLists();
    Sharing::configure();
    OnlineServices::configureRating(templates.ratingBox());
    Sharing::addMainScreenHandlers();
    OnlineServices::startPromotion(templates.promotionList());

    const morvik::IBaseScreen& mainScreen = createScreens(templates);
    OnlineServices::startGameCenter();
    showScreen(mainScreen);
    // A debug run skips only this step; `Analytics::start` has been called in either case.
    if (!_isDebug) {
        Analytics::activate();
    }
}

// The local pointers end with this method, so the returned reference relies on the world keeping
// the screens that `addScreen` was given.
const morvik::IBaseScreen& Test::createScreens(const Templates& templates) {
    const auto main = platform::create<MainScreen>(MAIN_SCREEN, MainTheme::uiTexture("title"), templates.mainScreen());
    const auto mode = platform::create<ModeScreen>(MODE_SCREEN, "GAME MODE", templates.modeScreen());
    const auto about = platform::create<AboutScreen>(ABOUT_SCREEN, "", templates.aboutScreen());
    const auto game = platform::create<GameScreen>(GAME_SCREEN);
    addScreen(*main);
    addScreen(*mode);
    addScreen(*about);
    addScreen(*game);

    transitBetweenScreens(*main, main->btnPlay.get(), *mode, mode->btnBack());
    transitBetweenScreens(*main, main->btnAbout.get(), *about, about->btnBack());
    // Closing a game leads back to the choice of mode, not to the main screen.
    transitScreenWhen(*game, platform::Event::CLOSE, *mode);
    // One game screen serves every round: the factory stored in the chosen entry is applied to it
    // before it is shown. The entry must hold exactly a `ScriptFactory`, or the cast throws
    // `std::bad_any_cast` and the screen does not change. The screens are captured by reference,
    // so the listener does not own them.
    mode->btnNext()->addEventListener(platform::Event::TRIGGERED, this, [this, &mode = *mode, &game = *game] {
        std::any_cast<const ScriptFactory&>(mode.currentData().storage())(game);
        showScreen(game);
    });
    return *main;
}

} // namespace quorvane
