#pragma once

#include "quorvane/game/hierachy/bosses/BaseBoss.h"

namespace quorvane {

/// A boss that does nothing but preside over its mission.
template <BossType TYPE>
class StandingBoss : public BaseBoss {
public:
    StandingBoss(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
                 morvik::IBasePlane* collidersDisplayAt = nullptr)
        : BaseBoss(timer, script, TYPE, graphicsDisplayAt, collidersDisplayAt) {}
};

using BossVexil = StandingBoss<BossType::TYPE_VEXIL>;
using BossZarnok = StandingBoss<BossType::TYPE_ZARNOK>;
/// Invisible: the court's god layer shows it.
using BossOblivar = StandingBoss<BossType::TYPE_OBLIVAR>;

} // namespace quorvane
