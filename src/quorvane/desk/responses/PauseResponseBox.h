#pragma once

#include "morvik/display/responses/BaseResponseBox.h"

namespace morvik {
class Script;
}

namespace quorvane {

/// Stands over a paused game, and either resumes it or leaves it. The boxes that it opens do neither.
class PauseResponseBox : public morvik::BaseResponseBox {
public:
    explicit PauseResponseBox(morvik::Script& script, const morvik::DefaultTemplatePtr& prototype = nullptr,
                              const morvik::OptionalDesigner& designer = {});

    void templateInitializeHandler() override;

protected:
    void leftButtonTriggerHandler() override;
    void rightButtonTriggerHandler() override;
    void onAddedToStage() override;

private:
    platform::Ref<morvik::Script> _script;
};

} // namespace quorvane
