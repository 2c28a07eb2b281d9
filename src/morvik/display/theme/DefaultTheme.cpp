/*
 * Brings a theme into service and gives access to its atlas. `onCreated` makes the theme current,
 * and `initialize` then prepares the stage, the toolkit's global factories, the DPI, the textures
 * and the style functions, in that order. From then on a style function passes its `SkinSet` to
 * `selectSkins`, which applies the control's style names before the control receives the skins.
 * `dispose` releases the atlas, after which `uiTexture` throws if this theme is still current.
 */
#include "morvik/display/theme/DefaultTheme.h"

#include "morvik/display/theme/SkinSet.h"
#include "platform/display/DisplayEngine.h"
#include "platform/kit/core/Tablet.h"
#include "platform/kit/edit/TextEditor.h"
#include "platform/kit/list/ItemRenderer.h"
#include "platform/kit/popup/Callout.h"
#include "platform/kit/scroll/Scroller.h"
#include "platform/stage/Runtime.h"

namespace morvik {

platform::TexturePtr DefaultTheme::uiTexture(std::string_view name) {
    const DefaultTheme* theme = CurrentTheme();
    if (!theme || !theme->_atlas) {
        throw platform::Error("No theme to take a texture from: " + std::string(name));
    }
    return requireTexture(*theme->_atlas, name);
}

DefaultTheme::DefaultTheme(std::shared_ptr<platform::TextureAtlas> atlas) : _atlas(std::move(atlas)) {}

void DefaultTheme::onCreated() {
    _current = platform::shared(this);
}

void DefaultTheme::initialize() {
    initializeStage();
    initializeGlobals();
    initializeScale();
    initializeTextures();
    initializeStyleProviders();
    addButtonSize(DEFAULT_HEADER_CHILD, HEADER_CHILD_WIDTH, HEADER_CHILD_HEIGHT);
    addDisplayObjectSkinAlpha(HALF_ALPHA_SKIN, 0.5);
    platform::Callout::stagePadding = platform::Insets::all(scaled(CALLOUT_DEFAULT_PADDING));
}

void DefaultTheme::dispose() {
    _atlas = nullptr;
    BaseTheme::dispose();
}

void DefaultTheme::initializeStage() {
    platform::runtime().nativeStage().setColor(THEME_BACKGROUND_COLOR);
    platform::currentStage().setColor(THEME_BACKGROUND_COLOR);
    // Without a factory no background is made and `_currentBackground` stays as it was, null at
    // first.
    if (*createBackgroundFunc) {
        _currentBackground = (*createBackgroundFunc)();
        // Index 0 puts it beneath the children already on the stage.
        platform::currentStage().addChildAt(_currentBackground, 0);
    }
}

void DefaultTheme::initializeGlobals() {
    // Stored as the bare function, because the font pass compares the function pointer to learn
    // whether text is drawn as bitmaps.
    platform::TextRenderer::defaultFactory = bitmapTextRendererFactory;
    platform::TextEditor::defaultFactory = textEditorFactory;
    platform::PopUpManager::overlayFactory = popUpOverlayFactory;
}

void DefaultTheme::initializeScale() {
    const platform::ScreenMetrics screen = platform::host().screen();
    if (_scaleToDPI) {
        _originalDPI = platform::isTablet(screen) ? *ORIGINAL_DPI_IPAD_RETINA : *ORIGINAL_DPI_IPHONE_RETINA;
    } else {
        // Uses the density per stage unit: a 326 dpi screen with a content scale factor of 2 gives
        // 163.
        _originalDPI = platform::toInt32(screen.dpi / platform::displayEngine().contentScaleFactor());
    }
}

void DefaultTheme::initializeTextures() {
    // Reached with a null atlas when none was passed in or `dispose` has already run.
    if (!_atlas) {
        throw platform::Error("The theme has no atlas.");
    }
    fillTextureSlots(*_atlas);
    platform::ItemRenderer::drillDownIcon = requireTexture(*_atlas, "list/list-accessory-drill-down-icon");
}

void DefaultTheme::initializeStyleProviders() {
    registerButtonStyles();
    registerToggleAndRangeStyles();
    registerTextStyles();
    registerContainerStyles();
    registerImageStyles();
    registerRowStyles();
    registerListStyles();
}

void DefaultTheme::setScrollerStyles(platform::Scroller& scroller) {
    scroller.setScrollBarFactory(scrollBarFactory);
}

void DefaultTheme::selectSkins(platform::SkinnedControl& control, const SkinSet& skins) const {
    control.setSkinSelector(displayObjectPropertiesInitializer(control, skins.toSelector()));
}

} // namespace morvik
