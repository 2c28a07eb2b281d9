#pragma once

#include "morvik/display/GUIDesigner.h"
#include "morvik/game/planes/BasePlane.h"

#include <memory>
#include <utility>

namespace morvik {

class IController;
class IKeyRecorder;
class IScript;

/// The head-up display: controls placed by a designer's regions, some of which may act as keys. No camera moves it.
class InterfacePlane : public BasePlane {
public:
    InterfacePlane(GUIDesigner designer, IScript& script, IKeyRecorder& recorder, double scale = 1);

    GUIDesigner& designer() { return _designer; }

    /// Gives the control the position and size of the regions.
    template <class T>
    std::shared_ptr<T> addGUIChild(std::shared_ptr<T> ui, const RegionNames& names, const Resize& padding = {},
                                   bool touchable = false) {
        _designer.getRect(names, padding, *ui);
        ui->setTouchable(touchable);
        return addChild(std::move(ui));
    }

    /// Puts the control at the region's top right corner, in its own size.
    template <class T>
    std::shared_ptr<T> addGUIChildWithPoint(std::shared_ptr<T> ui, const RegionNames& name, const Resize& padding = {},
                                            bool touchable = false) {
        _designer.getPoint(name, Border::TOP_RIGHT, padding, *ui);
        ui->setTouchable(touchable);
        return addChild(std::move(ui));
    }

    template <class T>
    std::shared_ptr<T> addGameButton(std::shared_ptr<T> button, unsigned keycode, const RegionNames& names,
                                     const Resize& padding = {}) {
        return addGameCustomController(button, createButtonController(*button, keycode), names, padding);
    }

    template <class T>
    std::shared_ptr<T> addGameTouchButton(std::shared_ptr<T> ui, unsigned keycode, const RegionNames& names,
                                          const Resize& padding = {}, bool canHold = false) {
        return addGameCustomController(ui, createTouchController(*ui, keycode, canHold), names, padding);
    }

    /// The controller goes to the script, and ends with it.
    template <class T>
    std::shared_ptr<T> addGameCustomController(std::shared_ptr<T> ui, std::shared_ptr<IController> controller,
                                               const RegionNames& names, const Resize& padding = {}) {
        addController(std::move(controller));
        return addGUIChild(std::move(ui), names, padding, true);
    }

    void addKeyboard();

private:
    std::shared_ptr<IController> createButtonController(platform::DisplayObject& button, unsigned keycode) const;
    std::shared_ptr<IController> createTouchController(platform::DisplayObject& ui, unsigned keycode,
                                                       bool canHold) const;
    void addController(std::shared_ptr<IController> controller);

    GUIDesigner _designer;
    platform::Ref<IScript> _script;
    platform::Ref<IKeyRecorder> _recorder;
};

} // namespace morvik
