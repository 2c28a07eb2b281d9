#pragma once

#include "morvik/game/cycle/IActivateShape.h"
#include "morvik/game/cycle/IChange.h"
#include "morvik/game/planes/collision/interactions/IInteraction.h"
#include "platform/core/Geometry.h"

#include <cstdint>

namespace morvik {

class ICollisionRect;
class ICollisionTree;

/// An upright rectangle that stands for a part of a game object on a collision plane. Two colliders are tested when
/// their team codes share no bit and one acts with a code that the other accepts.
class ICollider : public IActivateShape, public virtual IChange {
public:
    /// The team code of a collider that is inactive or switched off: it is in every team, so it meets nobody.
    static constexpr std::uint32_t ALL_TEAMS = 0xFFFFFFFF;
    /// The level and segment of a collider that is in no tree.
    static constexpr int UNPLACED = -1;

    virtual std::uint32_t uid() const = 0;
    virtual std::uint32_t pathId() const = 0;
    /// An error once it is not 0.
    virtual void setPathId(std::uint32_t id) = 0;

    virtual std::uint32_t teamCode() const = 0;
    virtual void setTeamCode(std::uint32_t code) = 0;

    /// The smallest aligned block of tiles that holds the collider.
    virtual int level() const = 0;
    virtual int segment() const = 0;
    /// Free for a tree's own use.
    virtual int nodeIndex() const = 0;
    virtual void setNodeIndex(int index) = 0;
    virtual ICollisionTree* node() const = 0;
    virtual void setNode(ICollisionTree* node) = 0;

    /// The codes that the collider accepts, and those that it acts with.
    virtual std::uint32_t inwardActionCode() const = 0;
    virtual std::uint32_t outwardActionCode() const = 0;
    bool hasAction() const { return (inwardActionCode() | outwardActionCode()) != 0; }

    /// In the space of the plane.
    virtual const platform::Rectangle& rect() const = 0;
    virtual void offset(double dx = 0, double dy = 0) = 0;
    /// Grows the collider on both sides.
    virtual void inflate(double dx = 0, double dy = 0) = 0;

    /// Leaves the tree, to be placed anew.
    virtual void resetDimension() = 0;
    /// Finds the block from the tile codes of two corners; true when it is another than before.
    virtual bool setDimension(int maxLevel, int topLeftSegment, int bottomRightSegment) = 0;
    virtual void removeFromNode() = 0;

    virtual ICollider& addInwardAction(InteractionPtr action) = 0;
    virtual ICollider& addOutwardAction(InteractionPtr action) = 0;
    /// Sends the reactions of the interactions that the codes match. `target` owns the other collider.
    virtual void applyInteractions(std::uint32_t inwardCollideActionCode, std::uint32_t outwardCollideActionCode,
                                   IGameObject& target, ICollisionRect& collideResult) = 0;

    /// Counts one logic frame off a running life cycle.
    virtual void spendLifeCycle() = 0;
    virtual void switchOn() = 0;
    virtual void switchOff() = 0;
};

} // namespace morvik
