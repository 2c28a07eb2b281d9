/*
 * Registers and applies the looks of lists, grouped lists and picker lists. Plain and grouped
 * lists share `baseListInitializer` and differ in background and layout. A picker list styles its
 * own pop-up list, filling in the layout, row style and row factory where the caller gave none.
 * The row style names set here lead to the initializers registered for rows.
 */
#include "morvik/data/renderers/ItemReaders.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "platform/kit/layout/LinearLayout.h"
#include "platform/kit/list/GroupedList.h"

namespace morvik {
namespace {

platform::DisplayObjectPtr panelBackground(double alpha) {
    platform::DisplayObjectPtr background = (*ThemeSettings::createGUIBackgroundFunc)();
    // Changes the very object that the factory returned, so a factory that handed out one shared
    // background would have it fade everywhere.
    background->setAlpha(alpha);
    return background;
}

// The virtual layout creates renderers for the rows in view only, which keeps long lists cheap.
// Rows are stretched to the full width.
platform::LayoutPtr stackedRows(platform::VerticalAlign align, double padding, double gap) {
    const auto layout = platform::create<platform::VerticalLayout>();
    layout->setUseVirtualLayout(true);
    layout->setHorizontalAlign(platform::HorizontalAlign::Justify);
    layout->setVerticalAlign(align);
    layout->setPadding(padding);
    layout->setGap(gap);
    return layout;
}

platform::TexturePtr frostedTexture() {
    constexpr int SIDE = 50;
    platform::Bitmap bitmap{.width = SIDE, .height = SIDE, .pixels = {}};
    // Appends four bytes for each pixel: 50 by 50 makes 2500 pixels and 10000 bytes.
    for (int pixel = 0; pixel < SIDE * SIDE; ++pixel) {
        bitmap.pixels.insert(bitmap.pixels.end(), {0xFF, 0xFF, 0xFF, 0x44});
    }
    return platform::Texture::fromBitmap(std::move(bitmap));
}

// The default skin covers the states without a skin of their own. One quad serves the three
// selected states, so a change to it shows in all of them.
std::shared_ptr<platform::ItemRenderer> createPickerRow() {
    auto row = platform::create<platform::ListItemRenderer>();
    row->setDefaultSkin(GUIUtil::createImage(frostedTexture(), false));
    const auto selected = platform::create<platform::Quad>(10, 10, 0x448ACA);
    for (const auto state : {platform::ControlState::Up, platform::ControlState::Down, platform::ControlState::Hover}) {
        row->setSkin(state, true, selected);
    }
    row->labelFunction = readItemLabel;
    return row;
}

} // namespace

void DefaultTheme::registerListStyles() {
    using platform::GroupedList, platform::List, platform::PickerList;

    setDefaultStyle<List>(this, &DefaultTheme::listInitializer);
    setStyle<List>(TRANSPARENT_SKIN, this, &DefaultTheme::listCleanInitializer);
    setStyle<List>(PickerList::LIST_STYLE, this, &DefaultTheme::setNothingStyles); // its picker list styles it

    setDefaultStyle<GroupedList>(this, &DefaultTheme::groupedListInitializer);
    setStyle<GroupedList>(TRANSPARENT_SKIN, this, &DefaultTheme::groupedListCleanInitializer);
    setStyle<GroupedList>(GroupedList::INSET_STYLE, this, &DefaultTheme::groupedListInsetInitializer);

    setDefaultStyle<PickerList>(this, &DefaultTheme::pickerListInitializer);
    setStyle<PickerList>(TRANSPARENT_SKIN, this, &DefaultTheme::pickerListCleanInitializer);
}

void DefaultTheme::baseListInitializer(platform::Scroller& list) {
    setScrollerStyles(list);
    displayObjectInitializer(list);
}

void DefaultTheme::listInitializer(platform::List& list) {
    baseListInitializer(list);
    list.setBackgroundSkin(panelBackground(LIST_BACKGROUND_ALPHA));
}

void DefaultTheme::listCleanInitializer(platform::List& list) {
    baseListInitializer(list);
}

void DefaultTheme::groupedListInitializer(platform::GroupedList& list) {
    list.setBackgroundSkin(panelBackground(GROUPEDLIST_BACKGROUND_ALPHA));
    baseListInitializer(list);
}

void DefaultTheme::groupedListCleanInitializer(platform::GroupedList& list) {
    baseListInitializer(list);
}

void DefaultTheme::groupedListInsetInitializer(platform::GroupedList& list) {
    // These names lead to `insetHeaderOrFooterRendererInitializer`, where captions get their
    // fading background.
    list.setHeaderRendererStyleName(platform::GroupedList::INSET_HEADER_STYLE);
    list.setFooterRendererStyleName(platform::GroupedList::INSET_FOOTER_STYLE);
    if (!list.layout()) {
        list.setLayout(stackedRows(platform::VerticalAlign::Top, scaled(4), 0));
    }
    groupedListInitializer(list);
}

void DefaultTheme::pickerListCleanInitializer(platform::PickerList& picker) {
    platform::List& list = picker.popUpList();
    if (!picker.popUpMargins()) {
        picker.setPopUpMargins(platform::Insets::all(scaled(64)));
    }
    if (!list.layout()) {
        // Keeps padding from being applied twice. A list with padding of its own gets a layout
        // padding of 0; one without gets 20.
        const bool isPadded = list.padding() != platform::Insets();
        list.setLayout(stackedRows(platform::VerticalAlign::Bottom, isPadded ? 0 : 20, 5));
        list.setVerticalScrollPolicy(platform::ScrollPolicy::On);
    }
    if (list.itemRendererStyleName().empty()) {
        // `createPickerRow` makes a `ListItemRenderer`, a type for which this style name is
        // registered.
        list.setItemRendererStyleName(PICKER_LIST_ITEM_RENDERER);
    }
    displayObjectInitializer(picker);
    if (!list.itemRendererFactory()) {
        list.setItemRendererFactory(createPickerRow);
    }
    // Stands outside the factory check, so rows from a caller's factory get this label factory
    // too.
    list.addItemRendererSetup([](platform::ItemRenderer& row) { row.setLabelFactory(blockTextRendererFactory); });
}

void DefaultTheme::pickerListInitializer(platform::PickerList& picker) {
    // Must run before the padding is set below. With `scaled(4)` already on the list, the layout
    // would count it as padded and take 0 instead of 20.
    pickerListCleanInitializer(picker);
    const platform::DisplayObjectPtr background = (*createGUIBackgroundFunc)();
    background->setSize(scaled(20), scaled(20));
    picker.popUpList().setBackgroundSkin(background);
    picker.popUpList().setPadding(scaled(4));
}

} // namespace morvik
