#pragma once

#include "platform/kit/core/SkinnedControl.h"
#include "platform/kit/edit/EditableText.h"

namespace platform {

/// A field to type in. Its text format is the prompt's; that of the typed text is its `editor()`'s.
class TextInput : public SkinnedControl, public EditableText {
public:
    static inline Global<StyleProvider<TextInput>> globalStyleProvider;

    TextInput();

    /// Stands left of the text.
    const DisplayObjectPtr& defaultIcon() const { return _icon.object(); }
    void setDefaultIcon(DisplayObjectPtr icon);

    ControlState currentState() const override;
    void setEnabled(bool isEnabled) override;
    void cancelTouch() override { editor().cancelTouch(); }
    DisplayObject* hitTest(Point point) override { return hitTestSolid(point, false); }

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    Size measureContent() override;
    void arrange() override;

private:
    ChildSlot _icon{*this};
};

} // namespace platform
