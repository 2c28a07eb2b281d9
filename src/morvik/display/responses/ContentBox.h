#pragma once

#include "morvik/display/responses/BaseResponseBox.h"

namespace morvik {

/// A box whose content is one ready-made control.
class ContentBox : public BaseResponseBox {
public:
    /// With `autoFitContent` the whole box, strips included, is centred in the given size, or else in the
    /// content's own, and `designer` is ignored. A size of 0 is then an error.
    ContentBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
               platform::ControlPtr content, bool autoFitContent = false, double contentWidth = platform::NOT_A_NUMBER,
               double contentHeight = platform::NOT_A_NUMBER);

    void templateInitializeHandler() override;

protected:
    platform::ControlPtr _content;
    bool _autoFitContent;
};

} // namespace morvik
