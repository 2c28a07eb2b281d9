/*
 * Declares a scroller that takes its text, prompt and text events from a second base, and its
 * focused state from the editor inside.
 */
#pragma once

#include "platform/kit/edit/EditableText.h"
#include "platform/kit/scroll/Scroller.h"

namespace platform {

/// Many lines to type in, wrapped and scrolled.
class TextArea : public Scroller, public EditableText {
public:
    static inline Global<StyleProvider<TextArea>> globalStyleProvider;

    TextArea();

    ControlState currentState() const override;
    void setEnabled(bool isEnabled) override;

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    Size layOutContent(Size viewport) override;
    void arrange() override;

private:
    // Set when the caret moves; the next arrange() scrolls to it and clears this.
    bool _followsCaret = false;
};

} // namespace platform
