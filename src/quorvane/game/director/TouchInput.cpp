/*
 * Lays one touch plane over the whole stage and opens two channels on it, each a recorder fed by
 * its own controller. The feed methods connect one controller and disconnect the other, so that a
 * touch reaches either the keeper or the duel.
 */
#include "quorvane/game/director/TouchInput.h"

#include "morvik/display/screens/game/IGameScreen.h"
#include "morvik/game/controllers/TouchScreenController.h"
#include "morvik/game/planes/BasePlane.h"
#include "morvik/game/recorders/TouchRecorder.h"
#include "platform/display/DisplayEngine.h"
#include "quorvane/game/BaseScript.h"

namespace quorvane {

namespace {

constexpr unsigned TOUCH_KEY = 1;

} // namespace

TouchInput::TouchInput(morvik::IScript& script) {
    const auto plane = script.screen().addPlane(platform::create<morvik::BasePlane>(), true);
    plane->addTouchArea(platform::currentStage().stageWidth(), platform::currentStage().stageHeight());
    *BaseScript::PLANE_TOUCH = plane;
    // Both channels find the plane through PLANE_TOUCH, so it has to be assigned before they are
    // opened.
    _normal = openChannel(script, true);
    _fight = openChannel(script, false);
}

TouchInput::Channel TouchInput::openChannel(morvik::IScript& script, bool canHold) {
    const auto recorder = script.addCompleteCycle(platform::create<morvik::TouchRecorder>(script.timer()));
    const auto controller =
        platform::create<morvik::TouchScreenController>(**BaseScript::PLANE_TOUCH, *recorder, TOUCH_KEY, canHold);
    // The recorder joined the script's cycles above, ahead of the controller that writes to it.
    return {recorder, script.addCompleteCycle(controller)};
}

void TouchInput::feedKeeper() {
    _normal.controller->connect();
    _fight.controller->disconnect();
}

void TouchInput::feedDuel() {
    _normal.controller->disconnect();
    _normal.recorder->reset(); // it would never hear the end of a drag that is under way
    _fight.controller->connect();
}

} // namespace quorvane
