/*
 * Puts the closing button in front of the other responses, in a method of its own so that derived
 * constructors can set the buttons again.
 */
#include "morvik/display/responses/SimpleBox.h"

namespace morvik {

SimpleBox::SimpleBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
                     platform::ControlPtr content, bool autoFitContent, std::string_view buttonLabel,
                     Responses moreButtons)
    : ContentBox(prototype, designer, title, std::move(content), autoFitContent) {
    setButtons(buttonLabel, std::move(moreButtons));
}

void SimpleBox::setButtons(std::string_view buttonLabel, Responses moreButtons) {
    // Inserted at the front, also when `moreButtons` is empty, so the left response comes first.
    moreButtons.emplace(moreButtons.begin(), leftResponse(textOr(buttonLabel, "Got It!")));
    getTemplate().setResponseArea(std::move(moreButtons));
}

} // namespace morvik
