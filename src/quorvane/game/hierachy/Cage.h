#pragma once

#include "platform/tween/Timeline.h"
#include "quorvane/game/hierachy/DirectedObject.h"

#include <memory>

namespace quorvane {

class FrameCage;

/// The net.
class Cage : public DirectedObject {
public:
    Cage(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
         morvik::IBasePlane* collidersDisplayAt = nullptr);

    /// A shake that is asked for during another follows it.
    void shakeCage();

    bool destroy(bool validateDispose = false) override;

private:
    std::shared_ptr<FrameCage> _frame;
    platform::Timeline _timeline;
};

} // namespace quorvane
