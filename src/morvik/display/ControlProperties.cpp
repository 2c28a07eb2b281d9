/*
 * Reads and writes display object properties by name, so that data can drive them. A name is first
 * looked up among the object's own numeric properties, then in a fixed table that pairs it with a
 * class, a getter and a setter. get, trySet and set share this lookup and differ in how they
 * answer a missing property: an absent value, false or an error.
 */
#include "morvik/display/ControlProperties.h"

#include "platform/kit/buttons/ToggleButton.h"
#include "platform/kit/buttons/ToggleSwitch.h"
#include "platform/kit/edit/EditableText.h"
#include "platform/kit/text/Label.h"
#include "platform/kit/text/ScrollText.h"
#include "platform/kit/text/TextRenderer.h"

#include <array>
#include <functional>
#include <type_traits>

namespace morvik {
namespace {

// Turns a loose value into the type a setter takes. A type other than the three named ones must be
// a smart pointer, since its element_type tells which class to ask the value for.
template <class T>
T convertedTo(const platform::Value& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.toBool();
    } else if constexpr (std::is_same_v<T, double>) {
        return value.toNumber();
    } else if constexpr (std::is_same_v<T, std::string>) {
        // None becomes empty text, so setting a label or text to none clears it.
        return value.isNone() ? std::string() : value.toText();
    } else {
        return value.object<typename T::element_type>();
    }
}

// One table row. `get` and `set` cast by reference, which throws on an object of another class, so
// belongsTo must have returned true first.
struct NamedProperty {
    std::string_view name;
    bool (*belongsTo)(platform::DisplayObject* object);
    platform::Value (*get)(platform::DisplayObject& object);
    void (*set)(platform::DisplayObject& object, const platform::Value& value);
};

// Getter and Setter are template arguments, so the lambdas capture nothing and can become the
// plain function pointers of NamedProperty. The value type is the getter's result without const or
// reference: a getter that returns `const std::string&` makes the setter receive a std::string.
template <class Class, auto Getter, auto Setter>
constexpr NamedProperty named(std::string_view name) {
    using Type = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), Class&>>;
    return {name, [](platform::DisplayObject* object) { return dynamic_cast<Class*>(object) != nullptr; },
            [](platform::DisplayObject& object) {
                return platform::Value(std::invoke(Getter, dynamic_cast<Class&>(object)));
            },
            [](platform::DisplayObject& object, const platform::Value& value) {
                std::invoke(Setter, dynamic_cast<Class&>(object), convertedTo<Type>(value));
            }};
}

// Gives one side of the padding the shape of a getter, to pair with that side's setter in the
// table.
template <double platform::Insets::*Side>
double paddingAt(const platform::SkinnedControl& control) {
    return control.padding().*Side;
}

const NamedProperty* findNamedProperty(platform::DisplayObject& object, std::string_view name) {
    using platform::Button, platform::Control, platform::DisplayObject, platform::EditableText, platform::Label,
        platform::ScrollText, platform::SkinnedControl, platform::TextRenderer, platform::ToggleButton,
        platform::ToggleSwitch;
    using Sides = platform::Insets;

    // Static, because the function returns a pointer into the table, which would dangle if the
    // table were local to the call. A name may have several rows for different classes, as "text"
    // and "isSelected" do; if an object fits more than one, the earlier row wins.
    static constexpr std::array TABLE{
        named<DisplayObject, &DisplayObject::isVisible, &DisplayObject::setVisible>("visible"),
        named<DisplayObject, &DisplayObject::isTouchable, &DisplayObject::setTouchable>("touchable"),
        named<Control, &Control::isEnabled, &Control::setEnabled>("isEnabled"),
        named<Control, &Control::minWidth, &Control::setMinWidth>("minWidth"),
        named<Control, &Control::minHeight, &Control::setMinHeight>("minHeight"),
        named<SkinnedControl, &paddingAt<&Sides::top>, &SkinnedControl::setPaddingTop>("paddingTop"),
        named<SkinnedControl, &paddingAt<&Sides::right>, &SkinnedControl::setPaddingRight>("paddingRight"),
        named<SkinnedControl, &paddingAt<&Sides::bottom>, &SkinnedControl::setPaddingBottom>("paddingBottom"),
        named<SkinnedControl, &paddingAt<&Sides::left>, &SkinnedControl::setPaddingLeft>("paddingLeft"),
        named<Button, &Button::label, &Button::setLabel>("label"),
        named<Button, &Button::defaultIcon, &Button::setDefaultIcon>("defaultIcon"),
        named<Button, &Button::gap, &Button::setGap>("gap"),
        named<ToggleButton, &ToggleButton::isSelected, &ToggleButton::setSelected>("isSelected"),
        named<ToggleSwitch, &ToggleSwitch::isSelected, &ToggleSwitch::setSelected>("isSelected"),
        named<TextRenderer, &TextRenderer::text, &TextRenderer::setText>("text"),
        named<TextRenderer, &TextRenderer::wordWrap, &TextRenderer::setWordWrap>("wordWrap"),
        named<Label, &Label::text, &Label::setText>("text"),
        named<Label, &Label::wordWrap, &Label::setWordWrap>("wordWrap"),
        named<ScrollText, &ScrollText::text, &ScrollText::setText>("text"),
        named<EditableText, &EditableText::text, &EditableText::setText>("text"),
        named<EditableText, &EditableText::prompt, &EditableText::setPrompt>("prompt"),
    };
    for (const NamedProperty& property : TABLE) {
        // Comparing names first limits the dynamic casts to rows that could match.
        if (property.name == name && property.belongsTo(&object)) {
            return &property;
        }
    }
    return nullptr;
}

} // namespace

platform::Value ControlProperties::get(platform::DisplayObject& object, std::string_view name) {
    // A numeric property comes before a table row of the same name, here and in trySet, so reading
    // and writing reach the same property.
    if (const platform::Property number = object.property(name)) {
        return number.get();
    }
    const NamedProperty* property = findNamedProperty(object, name);
    // The empty value is what `has` sees as absent.
    return property ? property->get(object) : platform::Value();
}

bool ControlProperties::trySet(platform::DisplayObject& object, std::string_view name, const platform::Value& value) {
    if (const platform::Property number = object.property(name)) {
        number.set(value.toNumber());
        return true;
    }
    const NamedProperty* property = findNamedProperty(object, name);
    if (property) {
        property->set(object, value);
    }
    // True means that the property was found and its setter called, not that the value changed.
    return property != nullptr;
}

void ControlProperties::set(platform::DisplayObject& object, std::string_view name, const platform::Value& value) {
    // When this throws, nothing has been written to the object.
    if (!trySet(object, name, value)) {
        throw platform::Error("[Morvik] Need an object with property " + std::string(name) + ".");
    }
}

} // namespace morvik
