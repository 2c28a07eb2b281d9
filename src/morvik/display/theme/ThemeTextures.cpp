/*
 * Fills the theme's texture slots from one atlas, by name. `fillTextureSlots` runs four steps in a
 * fixed order, and these fetch through `requireTexture`, directly or by way of `sliced`, so a
 * missing name stops the fill with an error instead of leaving an empty slot to be found later.
 * Several slots take over what another slot holds, which is why the order of the steps and of some
 * lines inside them matters.
 */
#include "morvik/display/theme/ThemeTextures.h"

#include "platform/core/Error.h"

namespace morvik {

// Never returns null, so callers need no check of their own. The error carries the name that was
// looked up.
platform::TexturePtr ThemeTextures::requireTexture(const platform::TextureAtlas& atlas, std::string_view name) {
    platform::TexturePtr texture = atlas.texture(name);
    if (!texture) {
        throw platform::Error("Missing theme texture: " + std::string(name));
    }
    return texture;
}

// The grid marks the part that stretches, so it has to suit the picture it is used with; the same
// picture may be cut by more than one grid.
platform::SlicedTexture ThemeTextures::sliced(const platform::TextureAtlas& atlas, std::string_view name,
                                              const platform::Rectangle& grid) {
    return platform::SlicedTexture::nine(requireTexture(atlas, name), grid);
}

void ThemeTextures::fillTextureSlots(const platform::TextureAtlas& atlas) {
    // Cleared on each fill, so a theme that wants a default disabled icon must set it after this
    // call, for example in an override of `initializeTextures` that calls the base first.
    defaultDisabledIconTextures = nullptr;
    fillButtonSlots(atlas); // first: the input and container slots share some of its textures
    fillInputSlots(atlas);
    fillListSlots(atlas);
    fillContainerSlots(atlas);
}

void ThemeTextures::fillButtonSlots(const platform::TextureAtlas& atlas) {
    buttonUpSkinTextures = sliced(atlas, "buttons/button/button-up-skin", BUTTON_SCALE9_GRID);
    // The same picture as the up skin, but cut by the down grid, so a selected button stretches
    // along the lines of a pressed one. The disabled pair below is made the same way.
    buttonSelectedSkinTextures = sliced(atlas, "buttons/button/button-up-skin", BUTTON_DOWN_SCALE9_GRID);
    buttonDownSkinTextures = sliced(atlas, "buttons/button/button-down-skin", BUTTON_DOWN_SCALE9_GRID);
    buttonDisabledSkinTextures = sliced(atlas, "buttons/button-disabled-skin", BUTTON_SCALE9_GRID);
    buttonSelectedDisabledSkinTextures = sliced(atlas, "buttons/button-disabled-skin", BUTTON_DOWN_SCALE9_GRID);

    // The dialog buttons start with the plain button's skins but have slots of their own, so a
    // derived theme can replace one after the fill without touching ordinary buttons.
    buttonPrevUpSkinTextures = buttonUpSkinTextures;
    buttonNextUpSkinTextures = buttonUpSkinTextures;
    buttonSkipUpSkinTextures = buttonUpSkinTextures;
    buttonPrevDisabledUpSkinTextures = buttonDisabledSkinTextures;
    buttonNextDisabledUpSkinTextures = buttonDisabledSkinTextures;
    buttonSkipDisabledUpSkinTextures = buttonDisabledSkinTextures;

    tabHeaderSkinTextures = sliced(atlas, "tab/tab-header-skin", HEADER_SCALE9_GRID);
    tabDownSkinTextures = sliced(atlas, "tab/tab-down-skin", TAB_SCALE9_GRID);
    tabSelectedSkinTextures = sliced(atlas, "tab/tab-selected-skin", TAB_SCALE9_GRID);
    tabSelectedDisabledSkinTextures = sliced(atlas, "tab/tab-selected-disabled-skin", TAB_SCALE9_GRID);
}

void ThemeTextures::fillInputSlots(const platform::TextureAtlas& atlas) {
    thumbSkinTextures = sliced(atlas, "thumb/thumb-skin", DEFAULT_SCALE9_GRID);
    thumbDisabledSkinTextures = sliced(atlas, "thumb/thumb-disabled-skin", DEFAULT_SCALE9_GRID);
    scrollBarThumbSkinTextures = sliced(atlas, "thumb/scrollbar-thumb-skin", SCROLLBAR_THUMB_SCALE9_GRID);

    insetBackgroundSkinTextures = sliced(atlas, "inset-background-skin", INSET_BACKGROUND_SCALE9_GRID);
    insetBackgroundFocusSkinTextures = sliced(atlas, "inset-background-focus-skin", INSET_BACKGROUND_SCALE9_GRID);
    insetBackgroundDisabledSkinTextures = sliced(atlas, "inset-background-disabled-skin", INSET_BACKGROUND_SCALE9_GRID);

    // Needs `fillButtonSlots` to have run: the bar's fill is the button's up skin, and its
    // disabled look the button's disabled skin.
    progressBarFillSkinTextures = buttonUpSkinTextures;
    progressBarDisabledSkinTextures = buttonDisabledSkinTextures;

    checkIconTexture = requireTexture(atlas, "check/check-icon");
    checkDisabledIconTexture = requireTexture(atlas, "check/check-disabled-icon");
    checkSelectedIconTexture = requireTexture(atlas, "check/check-selected-icon");
    checkSelectedDisabledIconTexture = requireTexture(atlas, "check/check-selected-disabled-icon");

    radioIconTexture = requireTexture(atlas, "radio/radio-icon");
    radioDisabledIconTexture = requireTexture(atlas, "radio/radio-disabled-icon");
    radioSelectedIconTexture = requireTexture(atlas, "radio/radio-selected-icon");
    radioSelectedDisabledIconTexture = requireTexture(atlas, "radio/radio-selected-disabled-icon");
}

void ThemeTextures::fillListSlots(const platform::TextureAtlas& atlas) {
    // For the pictures named plain. Pressed and disabled rows use such pictures even in the
    // ordinary style, so they take this grid while the up and selected rows take the other.
    const platform::Rectangle& plainGrid = LIST_ITEM_PLAIN_SCALE9_GRID;

    listItemUpTextures = sliced(atlas, "background/background-up", LIST_ITEM_SCALE9_GRID);
    listItemSelectedTextures = sliced(atlas, "background/background-down", LIST_ITEM_SCALE9_GRID);
    listItemDownTextures = sliced(atlas, "background/background-plain-down-skin", plainGrid);
    listItemDisabledUpTextures = sliced(atlas, "background/background-plain-disabled-up", plainGrid);

    listItemPlainUpTextures = sliced(atlas, "background/background-plain-up-skin", plainGrid);
    listItemPlainSelectedTextures = sliced(atlas, "background/background-plain-selected-skin", plainGrid);
    // A pressed plain row looks like a selected one.
    listItemPlainDownTextures = listItemPlainSelectedTextures;
    // The disabled plain row borrows the ordinary row's pressed picture, so `listItemDownTextures`
    // must be filled above.
    listItemPlainDisabledUpTextures = listItemDownTextures;

    // Rows with a separating line begin as ordinary rows. Only up and selected have slots of their
    // own here.
    seperatedLineListItemUpTextures = listItemUpTextures;
    seperatedLineListItemSelectedTextures = listItemSelectedTextures;

    // The picker's background is the ordinary row's up skin, so it too must follow that slot.
    pickerListBGSkinTextures = listItemUpTextures;
    pickerListItemSelectedIconTexture = requireTexture(atlas, "list/picker-list-item-selected-icon");
    dropDownArrowTexture = requireTexture(atlas, "drop-down-arrow");

    pageIndicatorNormalSkinTexture = requireTexture(atlas, "page-indicator/page-indicator-normal-skin");
    pageIndicatorSelectedSkinTexture = requireTexture(atlas, "page-indicator/page-indicator-selected-skin");
}

void ThemeTextures::fillContainerSlots(const platform::TextureAtlas& atlas) {
    headerSkinTextures = sliced(atlas, "header-skin", HEADER_SCALE9_GRID);
    // Dialogs share the button's up skin, which the button step has already filled.
    dialogBackgroundSkinTextures = buttonUpSkinTextures;
    // Same picture and grid as `listItemUpTextures`, but fetched again, so this slot does not
    // depend on the list step.
    backgroundPopUpSkinTextures = sliced(atlas, "background/background-up", LIST_ITEM_SCALE9_GRID);

    popUpBackgroundSkinTextures = sliced(atlas, "callout/callout-background-skin", CALLOUT_SCALE9_GRID);
    // One arrow picture for each side of a callout. They are fetched whole, without a grid, unlike
    // the background above.
    calloutTopArrowSkinTexture = requireTexture(atlas, "callout/callout-arrow-top");
    calloutBottomArrowSkinTexture = requireTexture(atlas, "callout/callout-arrow-bottom");
    calloutLeftArrowSkinTexture = requireTexture(atlas, "callout/callout-arrow-left");
    calloutRightArrowSkinTexture = requireTexture(atlas, "callout/callout-arrow-right");
}

} // namespace morvik
