/*
 * Creates a contact box on each call, gives it the feedback script and form page from `Constants`,
 * and shows it.
 */
#include "quorvane/desk/responses/Feedback.h"

#include "morvik/display/responses/social/FeedbackBox.h"
#include "quorvane/data/Constants.h"

namespace quorvane {

void showFeedbackBox() {
    platform::create<morvik::FeedbackBox>(nullptr, std::nullopt, "", Constants::SCRIPT_FEEDBACK_FORM(),
                                          Constants::FEEDBACK_FORM_URL())
        ->show();
}

} // namespace quorvane
