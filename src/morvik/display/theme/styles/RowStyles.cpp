/*
 * Registers and applies the looks of list rows and of the captions in grouped lists. A row
 * initializer chooses its skins through `selectRowSkins` and ends in
 * `baseItemRendererInitializer`, which adds the disabled icon, spacing and accessory loader. The
 * base fills only padding and gaps that are still unset, so a variant with other spacing sets it
 * before calling the base.
 */
#include "morvik/display/GUIUtil.h"
#include "morvik/display/Unset.h"
#include "morvik/display/components/lists/BackpackListItemRenderer.h"
#include "morvik/display/components/lists/SimpleGroupedListItemRenderer.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/display/theme/SkinSet.h"
#include "platform/kit/list/GroupedList.h"
#include "platform/kit/list/HeaderOrFooterRenderer.h"

namespace morvik {
namespace {

constexpr double CAPTION_SIDE = 44;
constexpr platform::Color INSET_CAPTION_COLOR = 0xA5380E;

} // namespace

void DefaultTheme::registerRowStyles() {
    using platform::GroupedList, platform::GroupedListItemRenderer, platform::HeaderOrFooterRenderer;

    // The empty `type_identity` argument carries the row type, so the lambda's template parameter
    // is deduced at the call. All row types can share one list of styles this way.
    const auto registerSkins = [this]<class Row>(std::type_identity<Row>) {
        setDefaultStyle<Row>(this, &DefaultTheme::itemRendererInitializer);
        setStyle<Row>(PRIMARY_SKIN, this, &DefaultTheme::itemRendererPrimarySkinInitializer);
        setStyle<Row>(SECONDARY_SKIN, this, &DefaultTheme::itemRendererSecondarySkinInitializer);
        setStyle<Row>(TRANSPARENT_SKIN, this, &DefaultTheme::itemRendererCleanInitializer);
    };
    // Adds the picker and separated-line looks, which `SimpleGroupedListItemRenderer` does
    // without.
    const auto registerFlatRow = [&, this]<class Row>(std::type_identity<Row> row) {
        registerSkins(row);
        setStyle<Row>(PICKER_LIST_ITEM_RENDERER, this, &DefaultTheme::pickerListItemRendererInitializer);
        setStyle<Row>(SEPERATED_LINE_ITEM_RENDERER, this, &DefaultTheme::seperatedLineItemRendererInitializer);
    };
    registerFlatRow(std::type_identity<platform::ListItemRenderer>());
    registerFlatRow(std::type_identity<SimpleListItemRenderer>());
    registerSkins(std::type_identity<SimpleGroupedListItemRenderer>());

    setDefaultStyle<BackpackListItemRenderer>(this, &DefaultTheme::missionListItemRendererInitializer);
    setDefaultStyle<GroupedListItemRenderer>(this, &DefaultTheme::itemRendererInitializer);
    setStyle<GroupedListItemRenderer>(TRANSPARENT_SKIN, this, &DefaultTheme::itemRendererCleanInitializer);

    setDefaultStyle<HeaderOrFooterRenderer>(this, &DefaultTheme::headerOrFooterRendererInitializer);
    for (const std::string_view name : {GroupedList::INSET_HEADER_STYLE, GroupedList::INSET_FOOTER_STYLE}) {
        setStyle<HeaderOrFooterRenderer>(name, this, &DefaultTheme::insetHeaderOrFooterRendererInitializer);
    }
}

void DefaultTheme::selectRowSkins(platform::ItemRenderer& row, SkinSet skins) const {
    // The set is taken by value, so this writes to a copy. Properties that a caller put in the set
    // are replaced.
    skins.properties = skinProperties(LARGE_SIDE, LARGE_SIDE);
    selectSkins(row, skins);
}

void DefaultTheme::baseItemRendererInitializer(platform::ItemRenderer& row) {
    giveDisabledIcon(row);
    padWhereUnset(row, scaledPadding(11, 16));
    row.setGap(unsetOr(row.gap(), scaled(10)));
    // An infinite gap pushes the accessory to the far edge of the row, unless the caller chose a
    // gap.
    row.setAccessoryGap(unsetOr(row.accessoryGap(), platform::INFINITE));
    row.accessoryLoaderFactory = scaledImageLoaderFactory;
    displayObjectInitializer(row);
}

void DefaultTheme::itemRendererInitializer(platform::ItemRenderer& row) {
    selectRowSkins(row, {.up = listItemUpTextures,
                         .selected = listItemSelectedTextures,
                         .down = listItemDownTextures,
                         .disabled = listItemDisabledUpTextures});
    baseItemRendererInitializer(row);
}

void DefaultTheme::missionListItemRendererInitializer(platform::ItemRenderer& row) {
    itemRendererInitializer(row);
}

void DefaultTheme::itemRendererCleanInitializer(platform::ItemRenderer& row) {
    // The invisible quad is the only skin set here, so the list's background shows through.
    row.setDefaultSkin(GUIUtil::createQuad(platform::BLACK, 0));
    baseItemRendererInitializer(row);
}

void DefaultTheme::itemRendererPrimarySkinInitializer(platform::ItemRenderer& row) {
    selectRowSkins(row, {.up = listItemPlainUpTextures,
                         .selected = listItemPlainSelectedTextures,
                         .down = listItemPlainDownTextures,
                         .disabled = listItemPlainDisabledUpTextures});
    baseItemRendererInitializer(row);
}

// Looks the same as the primary row; both style names are kept apart so that a theme can change
// one alone.
void DefaultTheme::itemRendererSecondarySkinInitializer(platform::ItemRenderer& row) {
    itemRendererPrimarySkinInitializer(row);
}

void DefaultTheme::seperatedLineItemRendererInitializer(platform::ItemRenderer& row) {
    selectRowSkins(row, {.up = seperatedLineListItemUpTextures,
                         .selected = seperatedLineListItemSelectedTextures,
                         .down = listItemDownTextures,
                         .disabled = listItemDisabledUpTextures});
    row.setHorizontalAlign(platform::HorizontalAlign::Left);
    row.setIconPosition(platform::Side::Left);
    // Must precede the base initializer, whose own padding fills only what is still unset. The
    // other way round, the base's padding would win and these values would be ignored.
    padWhereUnset(row, {.left = 20, .top = 10, .right = 20, .bottom = 10});
    baseItemRendererInitializer(row);
}

void DefaultTheme::basePickerListItemRendererInitializer(platform::ItemRenderer& row) {
    row.addStyleName(INTERNAL_HAS_DEFAULT_SELECTED_ICON);
    // An unseen icon keeps the room of the selected one free.
    const auto placeholder = GUIUtil::createQuad(0xFF00FF, 0);
    // Selecting a row swaps this placeholder for an icon of the same size, so the label does not
    // move. With an icon of 24 by 24, the placeholder is 24 by 24 as well. The texture must be
    // loaded by now, as it is not checked for null.
    placeholder->setSize(pickerListItemSelectedIconTexture->width(), pickerListItemSelectedIconTexture->height());
    row.setDefaultIcon(placeholder);
    // Comes after the placeholder is set, because `giveDisabledIcon` looks at the default icon to
    // choose the kind of image.
    baseItemRendererInitializer(row);
}

void DefaultTheme::pickerListItemRendererInitializer(platform::ItemRenderer& row) {
    selectRowSkins(row, {.up = listItemUpTextures,
                         .selected = listItemSelectedTextures,
                         .down = listItemDownTextures,
                         .disabled = listItemDisabledUpTextures});
    basePickerListItemRendererInitializer(row);
}

void DefaultTheme::headerOrFooterRendererInitializer(platform::HeaderOrFooterRenderer& caption) {
    const double side = scaled(CAPTION_SIDE);
    // Where scaling leaves 44 unchanged, the quad is 22 by 44, and the caption's minimum size is
    // 44 by 44.
    caption.setBackgroundSkin(platform::create<platform::Quad>(side / 2, side, *LIST_HEADER_BACKGROUND_COLOR));
    caption.setPadding(scaledPadding(6, 24));
    caption.setMinSize(side, side);
    displayObjectInitializer(caption);
}

void DefaultTheme::insetHeaderOrFooterRendererInitializer(platform::HeaderOrFooterRenderer& caption) {
    const auto fade = platform::create<platform::Quad>(scaled(CAPTION_SIDE), scaled(CAPTION_SIDE), INSET_CAPTION_COLOR);
    // A quad numbers its corners top left, top right, bottom left, bottom right, so 1 and 3 are
    // the right edge. The colour fades to black from left to right: red starts at 165 and is about
    // 82 halfway across.
    for (const int rightCorner : {1, 3}) {
        fade->setVertexColor(rightCorner, platform::BLACK);
    }
    caption.setBackgroundSkin(fade);
    caption.setPadding(scaledPadding(6, 24));
    caption.setMinSize(scaled(33), scaled(33));
    displayObjectInitializer(caption);
}

} // namespace morvik
