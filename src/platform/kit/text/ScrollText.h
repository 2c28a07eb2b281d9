#pragma once

#include "platform/kit/scroll/Scroller.h"
#include "platform/kit/text/TextStyled.h"

namespace platform {

/// A long text, wrapped to the width and scrolled.
class ScrollText : public Scroller, public TextStyled {
public:
    static inline Global<StyleProvider<ScrollText>> globalStyleProvider;

    const std::string& text() const { return _text; }
    void setText(std::string_view text) { change(_text, std::string(text)); }
    /// Whether the text is read by `parseMarkup`.
    void setMarkup(bool isMarkup) { change(_isMarkup, isMarkup); }

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    Size layOutContent(Size viewport) override;
    bool cullsContent() const override { return true; }

private:
    std::string _text;
    bool _isMarkup = false;
};

} // namespace platform
