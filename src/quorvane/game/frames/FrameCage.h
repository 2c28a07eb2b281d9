#pragma once

#include "quorvane/game/frames/CourtSheet.h"
#include "quorvane/game/frames/LayerSetting.h"

namespace quorvane {

/// The net and its shadow.
class FrameCage : public CourtSheet {
public:
    static LayerSetting SETTING;

    FrameCage();

    const morvik::LayerPtr cageShadow;
    const morvik::LayerPtr cageBody;
};

} // namespace quorvane
