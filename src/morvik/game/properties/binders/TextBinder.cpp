/*
 * Puts a property's text into a display object through a setter that is picked once, when the
 * binder is built. The constructor finds the setter from the object's dynamic type and the
 * property name, and refuses an object that has none. The factory functions all go through `bind`,
 * which registers the binder with its target; from then on `refresh` only has to call the stored
 * setter.
 */
#include "morvik/game/properties/binders/TextBinder.h"

#include "morvik/game/properties/IProperty.h"
#include "platform/core/Callback.h"
#include "platform/display/text/BitmapText.h"
#include "platform/kit/buttons/Button.h"
#include "platform/kit/text/Label.h"
#include "platform/kit/text/ScrollText.h"
#include "platform/kit/text/TextRenderer.h"

#include <utility>

namespace morvik {

namespace {

using TextWriter = platform::Callback<void(std::string)>;

/// The "text" setter of the first of these classes that `object` is of.
template <class Class, class... Others>
TextWriter textWriterOf(platform::DisplayObject* object) {
    // The setter captures a raw pointer. It stays valid because the binder holds `_displayObject`
    // for as long as it holds `_write`.
    if (auto* typed = dynamic_cast<Class*>(object)) {
        return [typed](const std::string& text) { typed->setText(text); };
    }
    if constexpr (sizeof...(Others) > 0) {
        return textWriterOf<Others...>(object);
    } else {
        return {};
    }
}

// The name must fit the type: "label" works only on a button. A null object passes every cast as
// null, so it ends with an empty writer too.
TextWriter findTextWriter(platform::DisplayObject* object, std::string_view name) {
    if (name == "text") {
        return textWriterOf<platform::TextRenderer, platform::Label, platform::ScrollText, platform::BitmapText>(
            object);
    }
    if (auto* button = dynamic_cast<platform::Button*>(object); button && name == "label") {
        return [button](const std::string& text) { button->setLabel(text); };
    }
    return {};
}

template <class Control>
std::shared_ptr<Control> givenOrNew(std::shared_ptr<Control> control) {
    return control ? control : platform::create<Control>();
}

} // namespace

// `_displayObject` is declared before `_write` and so is initialised first; the lookup reads the
// member, not the moved-from parameter.
TextBinder::TextBinder(platform::DisplayObjectPtr displayObject, std::string_view displayObjectPropertyName)
    : _displayObject(std::move(displayObject)),
      _write(findTextWriter(_displayObject.get(), displayObjectPropertyName)) {
    if (!_write) {
        throw platform::Error("Cannot bind to a displayobject since it does not have \"" +
                              std::string(displayObjectPropertyName) + "\" property.");
    }
}

std::shared_ptr<TextBinder> TextBinder::bind(IBinded& target, platform::DisplayObjectPtr displayObject,
                                             std::string_view propertyName) {
    auto binder = platform::create<TextBinder>(std::move(displayObject), propertyName);
    // The target refreshes the binder during this call, so an `onRefreshFunc` set on the returned
    // binder first runs at the next refresh.
    target.addBinder(binder);
    return binder;
}

std::shared_ptr<TextBinder> TextBinder::createLabelBinder(IBinded& target, std::shared_ptr<platform::Label> lbl) {
    return bind(target, givenOrNew(std::move(lbl)), "text");
}

std::shared_ptr<TextBinder> TextBinder::createButtonBinder(IBinded& target, std::shared_ptr<platform::Button> btn) {
    return bind(target, givenOrNew(std::move(btn)), "label");
}

std::shared_ptr<TextBinder>
TextBinder::createBitmapFontTextRendererBinder(IBinded& target,
                                               std::shared_ptr<platform::BitmapFontTextRenderer> renderer) {
    return bind(target, givenOrNew(std::move(renderer)), "text");
}

void TextBinder::refresh(IProperty& property) {
    if (property.isDisposed()) {
        return;
    }
    _write(property.toString());
    if (onRefreshFunc) {
        onRefreshFunc(property, *_displayObject);
    }
}

} // namespace morvik
