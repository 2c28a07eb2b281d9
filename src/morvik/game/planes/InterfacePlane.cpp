/*
 * Connects on-screen controls and the keyboard to a key recorder. Each controller is created
 * around the recorder and handed to the script, so the plane keeps no list of controllers.
 */
#include "morvik/game/planes/InterfacePlane.h"

#include "morvik/game/IScript.h"
#include "morvik/game/controllers/ButtonController.h"
#include "morvik/game/controllers/KeyboardController.h"
#include "morvik/game/controllers/TouchController.h"
#include "morvik/game/recorders/IKeyRecorder.h"

namespace morvik {

// The two zeros are the scroll ratios, which keep the plane still when a camera moves.
InterfacePlane::InterfacePlane(GUIDesigner designer, IScript& script, IKeyRecorder& recorder, double scale)
    : BasePlane(scale, 0, 0), _designer(std::move(designer)), _script(&script), _recorder(&recorder) {}

// Each call registers another keyboard controller.
void InterfacePlane::addKeyboard() {
    addController(platform::create<KeyboardController>(*_recorder));
}

// Defined here so that the templates in the header can do with a forward declaration of the
// controllers.
std::shared_ptr<IController> InterfacePlane::createButtonController(platform::DisplayObject& button,
                                                                    unsigned keycode) const {
    return platform::create<ButtonController>(button, *_recorder, keycode);
}

std::shared_ptr<IController> InterfacePlane::createTouchController(platform::DisplayObject& ui, unsigned keycode,
                                                                   bool canHold) const {
    return platform::create<TouchController>(ui, *_recorder, keycode, canHold);
}

void InterfacePlane::addController(std::shared_ptr<IController> controller) {
    _script->registerItem(std::move(controller));
}

} // namespace morvik
