#pragma once

#include "platform/core/Color.h"
#include "platform/core/LiveList.h"
#include "platform/display/tree/Container.h"

namespace platform {

/// The root of a display tree. A touch that hits nothing else hits the stage.
class Stage : public Container {
public:
    Stage(double width, double height);

    double stageWidth() const { return _size.width; }
    double stageHeight() const { return _size.height; }
    void setStageWidth(double width) { _size.width = width; }
    void setStageHeight(double height) { _size.height = height; }

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

    /// Dispatches a frame, key or text event on the stage and on every object on it that listens for such events.
    /// An error in one object's handler does not keep the event from the others.
    void broadcast(Event& event);

    DisplayObject* hitTest(Point point) override;

private:
    friend class DisplayObject;

    void addToAudience(DisplayObject& object);

    Size _size;
    Color _color = BLACK;
    LiveList<Ref<DisplayObject>> _audience; // a handler may broadcast again, which sweeps out who has left
};

} // namespace platform
