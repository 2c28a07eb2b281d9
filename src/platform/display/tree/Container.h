#pragma once

#include "platform/display/tree/DisplayObject.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

/// A display object that owns others and draws them in order, the last on top.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// Puts `child` on top, taking it from its former parent, and returns it. Adding a child again only reorders it.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }

    virtual void addChildAt(DisplayObjectPtr child, int index);

    /// Does nothing when `child` is not a child.
    void removeChild(const DisplayObject& child, bool dispose = false);
    /// Every removal comes through here.
    virtual DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(_children.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return _children; }
    const DisplayObjectPtr& childAt(int index) const;
    DisplayObjectPtr childByName(std::string_view name) const;
    /// -1 when `child` is not a child.
    int childIndex(const DisplayObject& child) const;
    virtual void setChildIndex(const DisplayObject& child, int index);

    /// A stable insertion sort: it allocates nothing, is quick on children that are nearly in order,
    /// and is safe with a comparison that is no strict weak order. `isBefore` only compares.
    template <class IsBefore>
    void sortChildren(IsBefore isBefore) {
        for (std::size_t sorted = 1; sorted < _children.size(); ++sorted) {
            for (std::size_t i = sorted; i > 0 && isBefore(*_children[i], *_children[i - 1]); --i) {
                _children[i].swap(_children[i - 1]);
            }
        }
    }

    /// Whether `object` is this container or a descendant.
    bool contains(const DisplayObject* object) const;

    /// Limits drawing, bounds and touches to a rectangle of the own space.
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    virtual void setClipRect(const std::optional<Rectangle>& clipRect) { _clipRect = clipRect; }

    Rectangle boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point point) override;
    void render(Painter& painter, const Matrix& matrix, double alpha) override;

    /// Disposes the children too; they stay children.
    void dispose() override;

private:
    friend class Stage;

    void assignStage(Stage* stage) override;
    void announceStageChange(std::string_view type) override;

    std::vector<DisplayObjectPtr> _children;
    std::optional<Rectangle> _clipRect;
};

} // namespace platform
