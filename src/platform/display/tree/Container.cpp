/*
 * Owns an ordered list of children and keeps their links to parent and stage in step with it.
 * Adding sets the links first and then dispatches; removing dispatches first and then cuts them,
 * so handlers meet a child that is still attached. Handlers may change the tree at will, so code
 * that runs them walks copies of the list and looks at the parent or stage again afterwards.
 * Bounds, hit tests and drawing run no handlers and walk the list itself.
 */
#include "platform/display/tree/Container.h"

#include "platform/core/ScopedValue.h"
#include "platform/display/render/Painter.h"

#include <algorithm>

namespace platform {

Container::~Container() {
    // Taking the stage away dispatches nothing, and nobody reaches a container that is being destroyed.
    for (const DisplayObjectPtr& child : _children) {
        // Others may still hold the child, which would otherwise point to a destroyed parent.
        child->_parent = nullptr;
        if (child->_stage) {
            child->assignStage(nullptr);
        }
    }
}

void Container::addChildAt(DisplayObjectPtr child, int index) {
    // The checks come before the first change, so a refused child keeps its place and its parent.
    // An index equal to the number of children is valid and means on top.
    if (!child || index < 0 || index > numChildren()) {
        throw Error(child ? "Invalid child index." : "A child is missing.");
    }
    if (child->_parent == this) {
        setChildIndex(*child, index);
        return;
    }
    // The walk starts at this container, which also catches adding it to itself. A cycle would
    // make walks up the parents, such as `contains`, run forever.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == child.get()) {
            throw Error("An object cannot be added to itself or to one of its descendants.");
        }
    }

    const ReleaseScope scope;
    while (child->_parent) { // a handler of the removal may have given it yet another parent
        child->removeFromParent();
    }
    // Handlers of the removal may have shortened this list since the index was checked. If 3 was
    // valid then and two children are left, the child goes in at 2.
    _children.insert(_children.begin() + std::min(index, numChildren()), child);
    child->_parent = this;
    if (stage()) {
        // The whole subtree knows its stage before the first handler hears of the addition.
        child->assignStage(stage());
    }
    child->dispatchEventWith(Event::ADDED, true);
    // A handler of the addition may have taken the child off again, and then there is nothing to
    // announce.
    if (child->_stage) {
        child->announceStageChange(Event::ADDED_TO_STAGE);
    }
}

void Container::removeChild(const DisplayObject& child, bool dispose) {
    // An object that is not a child is left alone even when `dispose` is set.
    if (const int index = childIndex(child); index >= 0) {
        removeChildAt(index, dispose);
    }
}

DisplayObjectPtr Container::removeChildAt(int index, bool dispose) {
    const ReleaseScope scope;
    // A copy of the pointer, which keeps the child alive when the list lets go of it.
    DisplayObjectPtr child = childAt(index);

    // Any of these handlers may remove the child itself, or its siblings.
    if (!child->_isLeaving) {
        // A handler that removes the child again gets past this block and completes the removal,
        // without a second `REMOVED`. The outer call then finds the parent changed and skips the
        // rest.
        const ScopedValue isLeaving(child->_isLeaving, true);
        child->dispatchEventWith(Event::REMOVED, true);
    }
    if (child->_parent == this && child->_stage) {
        child->announceStageChange(Event::REMOVED_FROM_STAGE);
    }
    if (child->_parent == this) {
        // The index is looked up afresh: if a handler removed a sibling below, a child that was at
        // 2 is now at 1.
        _children.erase(_children.begin() + childIndex(*child));
        child->_parent = nullptr;
        child->assignStage(nullptr);
    }
    if (dispose) {
        // Comes last, because disposing takes away the listeners that have to hear of the removal.
        child->dispose();
    }
    return child;
}

void Container::removeChildren(bool dispose) {
    const ReleaseScope scope;
    // A child that a handler has already removed is still in the copy, but `removeChild` passes
    // over it.
    for (const DisplayObjectPtr& child : std::vector(_children)) {
        removeChild(*child, dispose);
    }
}

const DisplayObjectPtr& Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        throw Error("Invalid child index.");
    }
    return _children[static_cast<std::size_t>(index)];
}

DisplayObjectPtr Container::childByName(std::string_view name) const {
    // Looks at direct children only. Of several with the same name, the lowest in drawing order is
    // found.
    const auto found =
        std::find_if(_children.begin(), _children.end(), [name](const auto& child) { return child->name() == name; });
    return found != _children.end() ? *found : nullptr;
}

int Container::childIndex(const DisplayObject& child) const {
    const auto found =
        std::find_if(_children.begin(), _children.end(), [&child](const auto& own) { return own.get() == &child; });
    return found != _children.end() ? static_cast<int>(found - _children.begin()) : -1;
}

// Only the order changes; no event is dispatched. The index is the place after the move: in A B C
// D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C. An index out of range is
// clamped.
void Container::setChildIndex(const DisplayObject& child, int index) {
    const int oldIndex = childIndex(child);
    if (oldIndex < 0) {
        throw Error("Not a child of this container.");
    }
    const auto from = _children.begin() + oldIndex;
    const auto to = _children.begin() + std::clamp(index, 0, numChildren() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

bool Container::contains(const DisplayObject* object) const {
    // A null object falls straight through and counts as not contained.
    while (object && object != this) {
        object = object->_parent;
    }
    return object != nullptr;
}

Rectangle Container::boundsUnder(const Matrix& matrix) const {
    std::optional<Rectangle> total;
    // Bounds are only computed: no handler runs.
    for (const DisplayObjectPtr& child : _children) {
        // Each child is measured under the combined matrix. Transforming a finished box instead
        // would make it larger than needed under a rotation.
        const Rectangle own = child->boundsUnder(child->transform().then(matrix));
        total = total ? total->united(own) : own;
    }
    if (!total) {
        // Without children the container still has a place, that of its own origin, and the clip
        // plays no part.
        return matrix.apply(Rectangle{});
    }
    return _clipRect ? total->intersection(matrix.apply(*_clipRect)) : *total;
}

DisplayObject* Container::hitTest(Point point) {
    if (!isVisible() || !isTouchable() || (_clipRect && !_clipRect->contains(point))) {
        return nullptr;
    }
    // A hit test only looks: no handler runs.
    for (std::size_t i = _children.size(); i-- > 0;) {
        DisplayObject& child = *_children[i];
        // The point arrives in this container's space, and the inverse of the child's transform
        // takes it into the child's. The container never reports itself, so a touch between its
        // children passes through.
        if (DisplayObject* hit = child.hitTest(child.transform().inverted().apply(point))) {
            return hit;
        }
    }
    return nullptr;
}

void Container::render(Painter& painter, const Matrix& matrix, double alpha) {
    const std::optional<Rectangle> outerClip = painter.clip();
    if (_clipRect) {
        // The clip is moved into the space of `matrix` and cut with the outer one, so nested clips
        // can only shrink.
        const Rectangle own = matrix.apply(*_clipRect);
        const Rectangle clip = outerClip ? own.intersection(*outerClip) : own;
        if (clip.isEmpty()) {
            // The painter's clip has not been touched yet, so there is nothing to put back.
            return;
        }
        painter.setClip(clip);
    }
    // Children lie apart in memory, and each is drawn quickly; so the memory of one some places on is asked for
    // early, and arrives while those before it are drawn. Most children are images, of about five cache lines.
    constexpr std::size_t AHEAD = 8;
    constexpr std::size_t LINE = 64;
    constexpr std::size_t LINES = 5;
    // Drawing runs no handlers: the controls were validated before.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        // With ten children, only the first two steps ask ahead, for children 8 and 9.
        if (i + AHEAD < _children.size()) {
            const auto* later = reinterpret_cast<const char*>(_children[i + AHEAD].get());
            for (std::size_t line = 0; line < LINES; ++line) {
                // A prefetch is a mere hint and does not fault, so it may reach past the end of a
                // smaller object.
                __builtin_prefetch(later + line * LINE);
            }
        }
        const DisplayObjectPtr& child = _children[i];
        if (child->_isVisible && child->_alpha > 0) {
            // The `alpha` passed in already includes this container's own. A child of 0.5 in a
            // container drawn at 0.5 is drawn at 0.25.
            child->render(painter, child->transform().then(matrix), alpha * child->_alpha);
        }
    }
    // Siblings drawn next must not inherit this container's clip.
    painter.setClip(outerClip);
}

void Container::dispose() {
    const ReleaseScope scope;
    // Walks a copy, in case disposing a child changes the list.
    for (const DisplayObjectPtr& child : std::vector(_children)) {
        child->dispose();
    }
    DisplayObject::dispose();
}

void Container::assignStage(Stage* stage) {
    DisplayObject::assignStage(stage);
    // Assigning the stage dispatches nothing; the news follows in `announceStageChange`.
    for (const DisplayObjectPtr& child : _children) {
        child->assignStage(stage);
    }
}

void Container::announceStageChange(std::string_view type) {
    // The container hears the news before its children, and its handlers may already change the
    // list that is copied next.
    DisplayObject::announceStageChange(type);
    for (const DisplayObjectPtr& child : std::vector(_children)) {
        // An earlier handler may have taken this child away; it then gets its news from wherever
        // it went.
        if (child->_parent == this) {
            child->announceStageChange(type);
        }
    }
}

} // namespace platform
