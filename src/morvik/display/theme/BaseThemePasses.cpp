/*
 * Adjusts controls and their skins by the style names that the control carries. One pass works on
 * skins and returns them changed; the other works on the control itself. In the latter,
 * `displayObjectInitializer` walks the names, `applyStyleName` acts on each and notes the scale
 * and sound tokens in a `PassFlags`, and the flags then decide loaders, listeners and image scale.
 * A name with no branch of its own is looked up as a list of properties. Press and hover feedback
 * runs later, from touch events.
 */
#include "morvik/display/ControlProperties.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/images/ScaledImage.h"
#include "morvik/display/managers/fonts/FontsManager.h"
#include "morvik/display/theme/BaseTheme.h"
#include "platform/core/Log.h"
#include "platform/display/input/InputEvents.h"
#include "platform/kit/layout/LayoutGroup.h"
#include "platform/kit/layout/LinearLayout.h"
#include "platform/kit/list/HeaderOrFooterRenderer.h"
#include "platform/kit/list/ListBase.h"
#include "platform/kit/scroll/ScrollContainer.h"

#include <cstddef>
#include <optional>
#include <string>

namespace morvik {
namespace {

constexpr double PRESS_NUDGE = 2;
constexpr double HOVER_CONTENT_LIFT = 5;

void invertSkins(platform::SkinSelector& selector) {
    // Taken before the loop, which overwrites the default: both Down entries must receive the
    // original up skin.
    const platform::SkinTexture up = selector.defaultValue;
    for (const bool isSelected : {false, true}) {
        // Where there is no down skin nothing is exchanged, so the up skin is not replaced by an
        // empty one.
        if (const platform::SkinTexture down = selector.get(platform::ControlState::Down, isSelected)) {
            selector.set(platform::ControlState::Down, isSelected, up);
            selector.defaultValue = down;
        }
    }
}

/// Visits the style names of `control` by index, each as a copy: a property written may dispatch, and its handler
/// may give the control more names, which are visited too.
template <class Visit>
void forEachStyleName(const platform::Stylable& control, Visit visit) {
    for (std::size_t i = 0; i < control.styleNameList().size(); ++i) {
        visit(std::string(control.styleNameList()[i]));
    }
}

// The callback refers to `target` without owning it, so it must not outlive it. Its result tells
// `apply` whether to log the property as refused.
StyleNameProperties::Writer writerTo(platform::DisplayObject& target) {
    return [&target](const ObjectProperty& property) {
        return ControlProperties::trySet(target, property.propertyName, property.value);
    };
}

// `target` gives null unless the factory holds a bare function pointer of this type, so a lambda
// that wraps the same function counts as not bitmap.
bool drawsBitmapText() {
    const auto* factory =
        platform::TextRenderer::defaultFactory->target<decltype(&BaseTheme::bitmapTextRendererFactory)>();
    return factory && *factory == &BaseTheme::bitmapTextRendererFactory;
}

/// None for a control that takes no layout.
const platform::LayoutPtr* layoutSlotOf(const platform::Stylable& control) {
    if (const auto* list = dynamic_cast<const platform::ListBase*>(&control)) {
        return &list->layout();
    }
    if (const auto* container = dynamic_cast<const platform::ScrollContainer*>(&control)) {
        return &container->layout();
    }
    const auto* group = dynamic_cast<const platform::LayoutGroup*>(&control);
    return group ? &group->layout() : nullptr;
}

void allowVariableItems(const platform::Stylable& control) {
    const platform::LayoutPtr* slot = layoutSlotOf(control);
    // A control that takes a layout but has none is passed over silently. The warning is for a
    // layout that is not linear and for a control without a layout slot.
    if (slot && !*slot) {
        return;
    }
    if (auto* layout = slot ? dynamic_cast<platform::LinearLayout*>(slot->get()) : nullptr) {
        layout->setHasVariableItemDimensions(true);
    } else {
        platform::logLine(StyleNameProperties::NOT_APPLIED, ThemeSettings::LIST_LAYOUT_VARIABLE_ITEM_DIMENSION);
    }
}

// Sets absolute values, so repeated touches do not add up. The pivot is the local point placed at
// the button's position: {-2, -2} draws an unscaled button 2 to the right and 2 down. A lift of 5
// becomes an offset of -5, which raises label and icon.
void nudge(platform::Button& button, platform::Point pivot, double contentLift) {
    button.setPivot(pivot.x, pivot.y);
    button.setLabelOffsetY(-contentLift);
    button.setIconOffsetY(-contentLift);
}

} // namespace

platform::SkinSelector BaseTheme::displayObjectPropertiesInitializer(const platform::Stylable& control,
                                                                     platform::SkinSelector selector) const {
    for (const std::string& name : control.styleNameList()) { // it writes only to the selector, which runs no code
        if (name == INVERT_SKIN) {
            invertSkins(selector);
            continue;
        }
        _displayObjectPropertyList.apply(name, [&selector](const ObjectProperty& property) {
            // The selector holds its properties as numbers, hence the conversion.
            return selector.properties.set(property.propertyName, property.value.toNumber());
        });
    }
    return selector;
}

// `skin` must not be null. It is changed in place and handed back. A single object has no down
// skin to exchange, so `INVERT_SKIN` gets no special treatment here.
platform::DisplayObjectPtr BaseTheme::displayObjectPropertiesInitializer(const platform::Stylable& control,
                                                                         platform::DisplayObjectPtr skin) const {
    forEachStyleName(control,
                     [&](const std::string& name) { _displayObjectPropertyList.apply(name, writerTo(*skin)); });
    return skin;
}

void BaseTheme::displayObjectInitializer(platform::Stylable& control) {
    PassFlags flags;
    // All names are done before the steps below, so for those steps a token counts wherever it
    // stands in the list.
    forEachStyleName(control, [&](const std::string& name) { applyStyleName(control, name, flags); });

    const auto supplyLoaders = [&flags](platform::ImageLoader::Factory& factory) {
        // A factory that is already set is kept.
        if (!factory) {
            factory = flags.isScaled ? scaledImageLoaderFactory : unscaledImageLoaderFactory;
        }
    };
    // An `ItemRenderer` is also a `Button`, so it must be tested first, or it would never get its
    // icon loader.
    if (auto* row = dynamic_cast<platform::ItemRenderer*>(&control)) {
        supplyLoaders(row->iconLoaderFactory);
        giveFeedback(*row, flags);
    } else if (auto* caption = dynamic_cast<platform::HeaderOrFooterRenderer*>(&control)) {
        supplyLoaders(caption->contentLoaderFactory);
    } else if (auto* button = dynamic_cast<platform::Button*>(&control)) {
        giveFeedback(*button, flags);
    } else if (auto* image = dynamic_cast<ScaledImage*>(&control); image && flags.isScaled) {
        image->setScale(SCALE_ICON);
    }
}

void BaseTheme::applyStyleName(platform::Stylable& control, const std::string& name, PassFlags& flags) const {
    const FontsManager* fonts = FontsManager::CurrentManager();
    // A registered font format takes precedence over a token of the same name.
    if (const ControlFontFormat* format = fonts ? fonts->getControlFontFormat(name) : nullptr) {
        fonts->fontFormatInitializer(control, drawsBitmapText(), format);
    } else if (name == IS_SCALED) {
        flags.isScaled = true;
    } else if (name == MUTE_SOUND_CLICK) {
        flags.hasClickSound = false;
    } else if (name == LIST_LAYOUT_VARIABLE_ITEM_DIMENSION) {
        allowVariableItems(control);
    } else if (name == INTERNAL_HAS_DEFAULT_ICON) {
        // The icon is made at once with the flag as it stands, so `IS_SCALED` affects it only when
        // it comes earlier in the list. The same holds for the selected icon.
        giveDropDownArrow(control, flags.isScaled);
    } else if (name == INTERNAL_HAS_DEFAULT_SELECTED_ICON) {
        giveSelectedIcon(control, flags.isScaled);
    } else {
        // A name without properties is ignored without a warning, so names that only choose a
        // style function can pass through here.
        _displayObjectStyleList.apply(name, writerTo(control.displayObject()));
    }
}

void BaseTheme::giveDropDownArrow(platform::Stylable& control, bool isScaled) const {
    if (auto* button = dynamic_cast<platform::Button*>(&control); button && !button->defaultIcon()) {
        button->setDefaultIcon(GUIUtil::createImage(dropDownArrowTexture, isScaled));
    }
}

// Replaces the row's default selected icon, whereas the drop-down arrow gives way to an icon
// already there.
void BaseTheme::giveSelectedIcon(platform::Stylable& control, bool isScaled) const {
    if (auto* row = dynamic_cast<platform::ItemRenderer*>(&control)) {
        const auto icon = isScaled ? scaledImageLoaderFactory() : unscaledImageLoaderFactory();
        icon->setSource(pickerListItemSelectedIconTexture);
        icon->setSnapToPixels(true);
        row->setDefaultSelectedIcon(icon);
    }
}

void BaseTheme::giveFeedback(platform::Button& button, const PassFlags& flags) {
    if (flags.hasClickSound) {
        button.addEventListener(platform::Event::TRIGGERED, this, &BaseTheme::playClickSoundHandler);
    }
    // Decided once, at styling: a button that gets its first nonzero scale later has no touch
    // listener from here.
    if (button.isTouchable() && (button.scaleWhenDown() != 0 || button.scaleWhenHovering() != 0)) {
        button.addEventListener(platform::TouchEvent::TOUCH, this, &BaseTheme::feedbackHandler);
    }
}

void BaseTheme::feedbackHandler(platform::TouchEvent& event) {
    auto& button = dynamic_cast<platform::Button&>(*event.currentTarget());
    const platform::Touch* touch = event.touch(button);
    // No touch on the button, as when the pointer has left it, restores the resting position just
    // as a release does. Phases not named here leave the button as it is.
    if (!touch || touch->phase == platform::TouchPhase::Ended) {
        nudge(button, {0, 0}, 0);
    } else if (touch->phase == platform::TouchPhase::Began) {
        nudge(button, {-PRESS_NUDGE, -PRESS_NUDGE}, 0);
    } else if (touch->phase == platform::TouchPhase::Hover) {
        const bool isRow = dynamic_cast<platform::ItemRenderer*>(&button) != nullptr;
        // A hovered row moves only vertically, with pivot {0, 2}; another button gets {2, 2}.
        nudge(button, {isRow ? 0 : PRESS_NUDGE, PRESS_NUDGE}, HOVER_CONTENT_LIFT);
    }
}

} // namespace morvik
