/*
 * Holds the nine-slice grids and the texture slots that the style initializers read when they
 * dress a component. `sliced` joins a texture name to a grid, so the grids need their final values
 * before the slots are filled. Filling in turn has to come before the first component is styled,
 * because the initializers take their skins from the slots at that moment.
 */
#pragma once

#include "platform/display/texture/SlicedTexture.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/kit/core/SkinSelector.h"

namespace morvik {

/// The theme's slice grids, and the slots that its styles take their skins from. A theme of its own look
/// changes a grid before `initialize`, or a slot after the inherited `initializeTextures`.
class ThemeTextures {
public:
    // A grid gives the stretchable centre as x, y, width and height. Here 9 units at the left and
    // top stay fixed and the centre is 2 by 2; whatever lies beyond x 11 and y 11 is fixed too.
    platform::Rectangle DEFAULT_SCALE9_GRID{9, 9, 2, 2};
    platform::Rectangle BUTTON_SCALE9_GRID{19, 19, 1, 1};
    // A reference, not a copy, so a change through either name changes both. It also deletes the
    // implicit copy assignment of the class.
    platform::Rectangle& BUTTON_DOWN_SCALE9_GRID = BUTTON_SCALE9_GRID;
    platform::Rectangle SCROLLBAR_THUMB_SCALE9_GRID{9, 9, 1, 1};
    platform::Rectangle TAB_SCALE9_GRID{25, 21, 1, 1};
    // With x at 0 there is no fixed left column: stretching starts at the left edge, below a fixed
    // top of 3 units.
    platform::Rectangle HEADER_SCALE9_GRID{0, 3, 5, 1};
    platform::Rectangle INSET_BACKGROUND_SCALE9_GRID{24, 24, 2, 2};
    platform::Rectangle LIST_ITEM_SCALE9_GRID{45, 45, 5, 5};
    platform::Rectangle LIST_ITEM_PLAIN_SCALE9_GRID{19, 19, 1, 1};
    platform::Rectangle CALLOUT_SCALE9_GRID{5, 5, 1, 1};
    // With y at 0 there is no fixed top row; the centre spans x 47 to 53 and y 0 to 66.
    platform::Rectangle RIBBON_SCALE9_GRID{47, 0, 6, 66};

protected:
    /// An error that names the texture when the atlas lacks it.
    static platform::TexturePtr requireTexture(const platform::TextureAtlas& atlas, std::string_view name);

    void fillTextureSlots(const platform::TextureAtlas& atlas);

    /// When set, disabled buttons and rows show it as their icon.
    platform::TexturePtr defaultDisabledIconTextures;

    platform::SlicedTexture buttonUpSkinTextures;
    // Serves pressed buttons whether or not they are selected.
    platform::SlicedTexture buttonDownSkinTextures;
    platform::SlicedTexture buttonDisabledSkinTextures;
    platform::SlicedTexture buttonSelectedSkinTextures;
    platform::SlicedTexture buttonSelectedDisabledSkinTextures;
    // The dialog box buttons bring an up and a disabled picture each, and `styleDialogButton`
    // shows the disabled one while pressed as well.
    platform::SlicedTexture buttonPrevUpSkinTextures;
    platform::SlicedTexture buttonPrevDisabledUpSkinTextures;
    platform::SlicedTexture buttonNextUpSkinTextures;
    platform::SlicedTexture buttonNextDisabledUpSkinTextures;
    platform::SlicedTexture buttonSkipUpSkinTextures;
    platform::SlicedTexture buttonSkipDisabledUpSkinTextures;
    platform::SlicedTexture tabHeaderSkinTextures;
    platform::SlicedTexture tabDownSkinTextures;
    platform::SlicedTexture tabSelectedSkinTextures;
    platform::SlicedTexture tabSelectedDisabledSkinTextures;

    platform::SlicedTexture thumbSkinTextures;
    platform::SlicedTexture thumbDisabledSkinTextures;
    platform::SlicedTexture scrollBarThumbSkinTextures;
    platform::SlicedTexture insetBackgroundSkinTextures;
    platform::SlicedTexture insetBackgroundFocusSkinTextures;
    platform::SlicedTexture insetBackgroundDisabledSkinTextures;
    platform::SkinTexture progressBarFillSkinTextures;
    platform::SkinTexture progressBarDisabledSkinTextures;
    platform::TexturePtr checkIconTexture;
    platform::TexturePtr checkDisabledIconTexture;
    platform::TexturePtr checkSelectedIconTexture;
    platform::TexturePtr checkSelectedDisabledIconTexture;
    platform::TexturePtr radioIconTexture;
    platform::TexturePtr radioDisabledIconTexture;
    platform::TexturePtr radioSelectedIconTexture;
    platform::TexturePtr radioSelectedDisabledIconTexture;

    platform::SlicedTexture listItemUpTextures;
    // Shared by default, picker and separated-line rows, so a new picture here changes the pressed
    // look of all three.
    platform::SlicedTexture listItemDownTextures;
    platform::SlicedTexture listItemSelectedTextures;
    platform::SlicedTexture listItemDisabledUpTextures;
    platform::SlicedTexture listItemPlainUpTextures;
    platform::SlicedTexture listItemPlainDownTextures;
    platform::SlicedTexture listItemPlainSelectedTextures;
    platform::SlicedTexture listItemPlainDisabledUpTextures;
    platform::SlicedTexture seperatedLineListItemUpTextures;
    platform::SlicedTexture seperatedLineListItemSelectedTextures;
    platform::SlicedTexture pickerListBGSkinTextures;
    // Must be filled before a picker row is styled, since the row's placeholder icon reads its
    // width and height without a null check.
    platform::TexturePtr pickerListItemSelectedIconTexture;
    platform::TexturePtr dropDownArrowTexture;
    platform::TexturePtr pageIndicatorNormalSkinTexture;
    platform::TexturePtr pageIndicatorSelectedSkinTexture;

    // Backs scroll container toolbars as well as headers.
    platform::SlicedTexture headerSkinTextures;
    platform::SlicedTexture dialogBackgroundSkinTextures;
    platform::SlicedTexture backgroundPopUpSkinTextures;
    // Shared by panels, panel headers and callouts.
    platform::SlicedTexture popUpBackgroundSkinTextures;
    platform::TexturePtr calloutTopArrowSkinTexture;
    platform::TexturePtr calloutBottomArrowSkinTexture;
    platform::TexturePtr calloutLeftArrowSkinTexture;
    platform::TexturePtr calloutRightArrowSkinTexture;

private:
    void fillButtonSlots(const platform::TextureAtlas& atlas);
    void fillInputSlots(const platform::TextureAtlas& atlas);
    void fillListSlots(const platform::TextureAtlas& atlas);
    void fillContainerSlots(const platform::TextureAtlas& atlas);

    // Being static, it cannot read the grid members itself; the caller passes the one that fits
    // the texture.
    static platform::SlicedTexture sliced(const platform::TextureAtlas& atlas, std::string_view name,
                                          const platform::Rectangle& grid);
};

} // namespace morvik
