#pragma once

#include "platform/core/Object.h"

namespace morvik {

/// Is told when a screen enters and leaves the stage.
class ITransitionListener : public virtual platform::Object {
public:
    virtual void onAddedToStage() = 0;
    virtual void onRemovedFromStage() = 0;
};

} // namespace morvik
