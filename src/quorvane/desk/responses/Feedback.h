#pragma once

namespace quorvane {

/// Opens a new contact form, which writes to the publisher's feedback script.
void showFeedbackBox();

} // namespace quorvane
