/*
 * Chooses which form of a style suits a control and sets it for the enabled and the disabled
 * state, judging the control by its dynamic type.
 */
#include "morvik/display/managers/fonts/ControlFontFormat.h"

#include "platform/kit/list/HeaderOrFooterRenderer.h"
#include "platform/kit/text/ScrollText.h"
#include "platform/kit/text/TextRenderer.h"

namespace morvik {
namespace {

platform::AnyTextFormat formFor(const platform::Stylable& control, const FontFormatPtr& format, bool useBitmapFont) {
    // Without a disabled style, an empty format is still set and replaces an earlier one.
    if (!format) {
        return {};
    }
    // Tested first, so the flag also overrules the classic form of a scroll text.
    if (useBitmapFont || dynamic_cast<const platform::BitmapFontTextRenderer*>(&control)) {
        return format->bitmapFontTextFormat();
    }
    if (dynamic_cast<const platform::ScrollText*>(&control)) {
        return format->textFormat();
    }
    return format->elementFormat();
}

} // namespace

void ControlFontFormat::apply(platform::Stylable& control, bool useBitmapFont) const {
    auto* text = dynamic_cast<platform::TextStyled*>(&control);
    if (!text) {
        return;
    }
    text->setTextFormat(formFor(control, _normalFontFormat, useBitmapFont));
    // Headers and footers get only the normal format.
    if (!dynamic_cast<platform::HeaderOrFooterRenderer*>(&control)) {
        text->setDisabledTextFormat(formFor(control, _disabledFontFormat, useBitmapFont));
    }
}

} // namespace morvik
