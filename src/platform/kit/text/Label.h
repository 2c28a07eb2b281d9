/*
 * A control that owns a text and its wrapping but leaves the drawing to a renderer child, which is
 * brought up to date on commit, then measured and arranged.
 */
#pragma once

#include "platform/kit/core/SkinnedControl.h"
#include "platform/kit/text/TextRenderer.h"

namespace platform {

/// A text with padding and a background.
class Label : public SkinnedControl, public TextStyled {
public:
    static inline Global<StyleProvider<Label>> globalStyleProvider;

    const std::string& text() const { return _text; }
    void setText(std::string_view text) { change(_text, std::string(text)); }
    bool wordWrap() const { return _wraps; }
    void setWordWrap(bool wraps) { change(_wraps, wraps); }

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void arrange() override;

private:
    // Null until the first commit; measuring and arranging use it unchecked, so they must come
    // later.
    std::shared_ptr<TextRenderer> _renderer;
    std::string _text;
    bool _wraps = false;
};

} // namespace platform
