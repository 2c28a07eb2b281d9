/*
 * Keeps a box's rectangle in plane space, its place among the tree's blocks, its time switched on
 * and the interactions it sends. Setters that alter the box call `setChanged`, which also wakes
 * the collection; the collection's update then works through `refreshRect`. `setDimension` turns
 * tile codes into a level and segment, and `resetDimension` takes them back. After a hit,
 * `applyInteractions` picks the stored interactions by code and delivers them to one of the two
 * game objects.
 */
#include "morvik/game/objects/dimension/shapes/colliders/RectCollider.h"

#include "morvik/game/cycle/Lists.h"
#include "morvik/game/objects/IGameObject.h"
#include "morvik/game/objects/dimension/shapes/IShapeCollection.h"
#include "morvik/game/planes/collision/rect/ICollisionRect.h"
#include "morvik/game/planes/collision/tree/ICollisionTree.h"
#include "morvik/util/BitOperations.h"
#include "morvik/util/CounterUtils.h"
#include "platform/core/Global.h"
#include "platform/display/tree/Container.h"

#include <algorithm>
#include <utility>

namespace morvik {

namespace {

constexpr double DEBUG_BOX_ALPHA = 0.25;

platform::Global<CounterUtils> colliderIds{CounterUtils()};

} // namespace

RectCollider::RectCollider(std::uint32_t teamCode, double width, double height, platform::Color color)
    : Quad(width, height, color), _uid(colliderIds->newUID()), _teamCode(teamCode), _rect{0, 0, width, height} {
    Quad::setAlpha(DEBUG_BOX_ALPHA);
}

// An id can be given once. Passing 0 leaves the collider without one, so a later call still
// succeeds.
void RectCollider::setPathId(std::uint32_t id) {
    if (_pathId != 0) {
        throw platform::Error("Already has uid.");
    }
    _pathId = id;
}

void RectCollider::setNode(ICollisionTree* node) {
    _node = node;
}

IGameObject* RectCollider::owner() const {
    const IShapeCollection* holder = collection();
    return holder ? holder->owner() : nullptr;
}

// Prefers the link set by the collider collection, and otherwise asks whether the parent is a
// shape collection. Null when neither holds, and then `owner` is null too.
IShapeCollection* RectCollider::collection() const {
    return _collection ? _collection.get() : dynamic_cast<IShapeCollection*>(parent());
}

// With 3, the collider goes off and its count to 0; `switchOn` loads 3, and the third
// `spendLifeCycle` switches it off again. With 0, `switchOn` finds the count unchanged and the
// collider stays off.
void RectCollider::setLifeCycle(int frames) {
    _lifeCycle = frames;
    if (frames >= 0) {
        switchOff();
    } else if (frames == ALWAYS_ON) {
        switchOn();
    }
}

// Giving the present count again does nothing, so it does not undo a `setSwitchOn`.
void RectCollider::setCurrentLifeCycle(int frames) {
    if (frames != _currentLifeCycle) {
        _currentLifeCycle = frames;
        setSwitchOn(frames != 0);
    }
}

void RectCollider::spendLifeCycle() {
    // Counts of 0 or below do not run down.
    if (_currentLifeCycle > 0) {
        setCurrentLifeCycle(_currentLifeCycle - 1);
    }
}

void RectCollider::switchOn() {
    if (!isSwitchOn()) {
        setCurrentLifeCycle(_lifeCycle);
    }
}

void RectCollider::switchOff() {
    if (isSwitchOn()) {
        setCurrentLifeCycle(0);
    }
}

// Only a step from false to true reaches the collection. Lowering the flag leaves the collection's
// own flag as it is, since other colliders may have raised it.
void RectCollider::setChanged(bool hasChanged) {
    if (hasChanged == _hasDimensionChanged) {
        return;
    }
    _hasDimensionChanged = hasChanged;
    if (IShapeCollection* holder = collection(); holder && hasChanged) {
        holder->setChanged(true);
    }
}

void RectCollider::setX(double x) {
    if (x != this->x()) {
        Quad::setX(x);
        setChanged(true);
    }
}

void RectCollider::setY(double y) {
    if (y != this->y()) {
        Quad::setY(y);
        setChanged(true);
    }
}

void RectCollider::setWidth(double width) {
    if (width != this->width()) {
        Quad::setWidth(width);
        setChanged(true);
    }
}

void RectCollider::setHeight(double height) {
    if (height != this->height()) {
        Quad::setHeight(height);
        setChanged(true);
    }
}

void RectCollider::setScaleX(double scale) {
    if (scale != scaleX()) {
        Quad::setScaleX(scale);
        setChanged(true);
    }
}

void RectCollider::setScaleY(double scale) {
    if (scale != scaleY()) {
        Quad::setScaleY(scale);
        setChanged(true);
    }
}

void RectCollider::offset(double dx, double dy) {
    setPosition(x() + dx, y() + dy);
    setChanged(true);
}

// The centre stays in place at scale 1: x 5 and width 10 with dx 2 become x 3 and width 14, both
// centred on 10.
void RectCollider::inflate(double dx, double dy) {
    setSize(width() + 2 * dx, height() + 2 * dy);
    offset(-dx, -dy);
}

// The collider's own transform comes first, then the collection's. The flag is set from the
// result, so a change that leaves the rectangle equal lowers it again.
void RectCollider::refreshRect(const platform::Matrix& collectionTransform) {
    const platform::Rectangle before = std::exchange(_rect, boundsUnder(transform().then(collectionTransform)));
    setChanged(_rect != before);
}

void RectCollider::resetDimension() {
    removeFromNode();
    _level = _segment = UNPLACED;
    setChanged(true);
}

// Codes 37 and 33 first differ in their third bit, so the climb is (3 + 1) / 2 = 2. With a
// `maxLevel` of 4 that gives level 2 and segment 37 >> 4 = 2, the same as 33 >> 4. The climb stops
// at level 0.
bool RectCollider::setDimension(int maxLevel, int topLeftSegment, int bottomRightSegment) {
    // Each level takes two bits of a code: climb until the corners agree.
    const auto differingBits =
        BitOperations::getLength(static_cast<std::uint32_t>(topLeftSegment ^ bottomRightSegment));
    const int climb = std::min(static_cast<int>(differingBits + 1) / 2, maxLevel);
    const int oldLevel = std::exchange(_level, maxLevel - climb);
    const int oldSegment = std::exchange(_segment, topLeftSegment >> (2 * climb));
    return _level != oldLevel || _segment != oldSegment;
}

void RectCollider::removeFromNode() {
    if (_node) {
        _node->removeItem(*this);
    }
}

void RectCollider::Actions::add(InteractionPtr action) {
    code |= action->code();
    // An interaction without a target adds its bits to the code, so it can still cause a match,
    // but it is not stored and sends no reaction.
    if (action->target() != InteractionTarget::None) {
        reacting.push_back(std::move(action));
    }
}

ICollider& RectCollider::addInwardAction(InteractionPtr action) {
    _inward.add(std::move(action));
    return *this;
}

ICollider& RectCollider::addOutwardAction(InteractionPtr action) {
    _outward.add(std::move(action));
    return *this;
}

void RectCollider::applyInteractions(std::uint32_t inwardCollideActionCode, std::uint32_t outwardCollideActionCode,
                                     IGameObject& target, ICollisionRect& collideResult) {
    const platform::ReleaseScope scope;
    apply(_inward, inwardCollideActionCode, target, collideResult);
    apply(_outward, outwardCollideActionCode, target, collideResult);
}

void RectCollider::apply(const Actions& actions, std::uint32_t code, IGameObject& target,
                         ICollisionRect& collideResult) {
    visitForward(actions.reacting, [&](IInteraction& interaction) {
        IGameObject* self = owner(); // asked each time: a reaction may have ended it
        if (!self || (interaction.code() & code) == 0) {
            return;
        }
        const bool isForSelf = interaction.target() == InteractionTarget::Self;
        // Set before each reaction, because all of them share the one result object.
        collideResult.setInverted(!isForSelf);
        if (isForSelf) {
            self->reactToInteraction(target, *this, interaction, collideResult);
        } else {
            target.reactToInteraction(*self, *this, interaction, collideResult);
        }
    });
}

void RectCollider::dispose() {
    Quad::dispose();
    for (Actions* actions : {&_inward, &_outward}) {
        visitForward(actions->reacting, [](IInteraction& interaction) { interaction.destroy(); });
        // Emptied so that a second `dispose` does not destroy the same interactions again.
        actions->reacting.clear();
    }
}

} // namespace morvik
