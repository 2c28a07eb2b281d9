#pragma once

#include "morvik/display/responses/ContentBox.h"

namespace morvik {

/// Shows one control, with a button that closes the box: "Got It!" unless another label is given.
class SimpleBox : public ContentBox {
public:
    /// `moreButtons` stand to the right of that button, and close the box only if their handlers do.
    SimpleBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
              platform::ControlPtr content, bool autoFitContent = false, std::string_view buttonLabel = {},
              Responses moreButtons = {});

protected:
    void setButtons(std::string_view buttonLabel, Responses moreButtons);
};

} // namespace morvik
