#pragma once

#include "platform/display/tree/DisplayObject.h"
#include "platform/kit/core/Alignment.h"
#include "platform/kit/core/Insets.h"

#include <span>

namespace platform {

/// Places the children of a group or a list. It dispatches "change" when one of its settings changes.
class Layout : public EventDispatcher {
public:
    /// Places `items` for a viewport and returns the size that they take up. A side of the viewport that is not
    /// a number is up to the items. `items` is the caller's own copy, so that an item may add siblings as it is
    /// measured or placed.
    virtual Size layOut(std::span<const DisplayObjectPtr> items, Size viewport) = 0;
    /// The same for the rows of a list.
    virtual Size layOutRows(std::span<const DisplayObjectPtr> rows, Size viewport) { return layOut(rows, viewport); }

    const Insets& padding() const { return _padding; }
    void setPadding(const Insets& padding) { change(_padding, padding); }
    void setPadding(double padding) { setPadding(Insets::all(padding)); }
    double gap() const { return _gap; }
    void setGap(double gap) { change(_gap, gap); }

    /// A virtual layout is meant for many items: those out of view are not drawn. On at first.
    bool useVirtualLayout() const { return _isVirtual; }
    void setUseVirtualLayout(bool isVirtual) { change(_isVirtual, isVirtual); }

protected:
    template <class T>
    void change(T& field, const T& value) {
        if (field != value) {
            field = value;
            dispatchEventWith(Event::CHANGE);
        }
    }

private:
    Insets _padding;
    double _gap = 0;
    bool _isVirtual = true;
};

using LayoutPtr = std::shared_ptr<Layout>;

} // namespace platform
