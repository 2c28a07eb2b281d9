#include "quorvane/game/hierachy/Court.h"

#include "morvik/game/objects/dimension/BaseCoordination.h"
#include "morvik/game/timers/ITimer.h"
#include "platform/host/Host.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"

namespace quorvane {

namespace {

constexpr double FIRST_CLOUD_MAX_WAIT = 3;
constexpr double SMALL_CLOUD_SCALE = 0.75;
/// The seconds that a cloud of average speed takes to cross the sky.
constexpr double CLOUD_CROSSING_TIME =
    (Positions::SPRITE_WIDTH + BaseScript::CLOUD_WIDTH) / BaseScript::CLOUD_AVG_VELOCITY;

} // namespace

Court::Court(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
             morvik::IBasePlane* collidersDisplayAt)
    : DirectedObject(timer, script, platform::create<morvik::BaseCoordination>(), graphicsDisplayAt,
                     collidersDisplayAt),
      _frame(platform::create<FrameCourt>(timer)) {
    addGraphic(_frame);
}

void Court::hideGod() {
    _frame->hideGod();
    director().flashScreen();
}

void Court::reset(std::string_view type) {
    DirectedObject::reset(type);
    _stackTime = FIRST_CLOUD_MAX_WAIT * platform::randomNumber();

    // Each of the two goes somewhere into a cell of its own, so that they do not cover each other.
    const auto insertCloudInCell = [this](double scale, int column, int row) {
        const double skyHeight = BaseScript::COURT_SPACE_H + BaseScript::CLOUD_OFFSETY + positions().OFFSETY;
        const double x = (column + platform::randomNumber()) * (Positions::SPRITE_WIDTH * 0.33);
        const double y = (row + platform::randomNumber()) * skyHeight * 0.5;
        _frame->insertCloud(BaseScript::CLOUD_AVG_VELOCITY * scale, scale, x, y);
    };
    insertCloudInCell(1, 0, 1);
    insertCloudInCell(SMALL_CLOUD_SCALE, 1, 0);
}

bool Court::update() {
    if (_stackTime <= 0) {
        // A smaller cloud is farther away, and so is slower.
        const double scale = 0.5 + 0.5 * platform::randomNumber();
        _frame->insertCloud(BaseScript::CLOUD_AVG_VELOCITY * scale, scale);
        _stackTime = CLOUD_CROSSING_TIME * (0.15 + 0.4 * platform::randomNumber());
    } else {
        _stackTime -= timer().elapseTime();
    }
    _frame->moveCloud();
    return DirectedObject::update();
}

} // namespace quorvane
