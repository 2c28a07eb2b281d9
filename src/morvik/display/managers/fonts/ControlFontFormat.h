#pragma once

#include "morvik/display/managers/fonts/FontFormat.h"

namespace platform {
class Stylable;
}

namespace morvik {

/// The text style of one style name, enabled and disabled.
class ControlFontFormat {
public:
    explicit ControlFontFormat(FontFormatPtr normal, FontFormatPtr disabled = nullptr)
        : _normalFontFormat(std::move(normal)), _disabledFontFormat(std::move(disabled)) {}

    const FontFormatPtr& normalFontFormat() const { return _normalFontFormat; }
    const FontFormatPtr& disabledFontFormat() const { return _disabledFontFormat; }

    /// Styles the control's main text: a button's label, a header's title, a text input's prompt.
    /// A control that has no text is left alone.
    void apply(platform::Stylable& control, bool useBitmapFont) const;

private:
    FontFormatPtr _normalFontFormat;
    FontFormatPtr _disabledFontFormat;
};

} // namespace morvik
