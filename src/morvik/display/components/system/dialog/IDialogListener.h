#pragma once

#include "platform/display/tree/DisplayObject.h"

namespace morvik {

class IDialogListener : public virtual platform::Object {
public:
    virtual void onDialogStarted(platform::DisplayObject& panel) = 0;
    /// The last line was passed, or the rest was skipped. The panel stays until the listener removes it.
    virtual void onDialogEnded(platform::DisplayObject& panel) = 0;
};

} // namespace morvik
