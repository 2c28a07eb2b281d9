#pragma once

#include "platform/display/tree/DisplayObject.h"

#include <vector>

namespace platform {

// Layout steps that work alike on controls and on plain display objects.

/// The room that any display object asks for in its parent. A control is validated first.
Size measureObject(DisplayObject& object);
/// Moves any display object so that its top left corner is at a point, whatever its scale.
void placeObject(DisplayObject& object, double x, double y);
/// Gives any display object a size, but not on a side that is not a number; a control keeps an explicit size.
void allotObject(DisplayObject& object, double width, double height);
/// Allots an area to any display object and places it there.
void fitObject(DisplayObject& object, const Rectangle& area);

/// The room that objects ask for side by side, `gap` apart. Measuring draws them, and so may run their handlers,
/// which may change the row: it is walked as a list whose code may change it.
Size measureRow(const std::vector<DisplayObjectPtr>& objects, double gap);
/// Places objects side by side from `start`, which is the middle of the row's left end.
void placeRow(const std::vector<DisplayObjectPtr>& objects, double gap, Point start);

} // namespace platform
