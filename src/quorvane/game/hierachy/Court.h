#pragma once

#include "quorvane/game/frames/FrameCourt.h"
#include "quorvane/game/hierachy/DirectedObject.h"

#include <memory>

namespace quorvane {

/// The backdrop as a game object: it carries the court's picture and keeps the clouds coming.
class Court : public DirectedObject {
public:
    Court(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
          morvik::IBasePlane* collidersDisplayAt = nullptr);

    CourtStatus currentStatus() const { return _frame->currentStatus(); }
    void nextTime(int numDay) { _frame->nextTime(numDay); }
    void changeTime(CourtStatus status) { _frame->changeTime(status); }

    bool hasGodVisible() const { return _frame->hasGodVisible(); }
    void showGod() { _frame->showGod(); }
    /// Also flashes the screen.
    void hideGod();
    void makeGodInvisible() { _frame->makeGodInvisible(); }

    /// Puts the first two clouds into the sky.
    void reset(std::string_view type = {}) override;
    bool update() override;

private:
    std::shared_ptr<FrameCourt> _frame;
    double _stackTime = 0; // seconds until the next cloud
};

} // namespace quorvane
