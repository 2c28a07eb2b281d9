/*
 * Joins a drawable box with the state that a collision plane reads from it. Whether it can be hit
 * depends on two separate switches, the activation and the life cycle, which meet in `teamCode`.
 * Its geometry exists twice: the box in its collection's space, and `_rect` in the plane's space,
 * which follows only when the collection refreshes it.
 */
#pragma once

#include "morvik/game/objects/dimension/shapes/colliders/ICollider.h"
#include "platform/display/tree/Quad.h"

#include <cstdint>
#include <vector>

namespace morvik {

/// A collider, drawn as a translucent box while its plane is visible.
class RectCollider : public platform::Quad, public ICollider {
public:
    RectCollider(std::uint32_t teamCode, double width, double height, platform::Color color = 0xFF0000);

    std::uint32_t uid() const override { return _uid; }
    std::uint32_t pathId() const override { return _pathId; }
    void setPathId(std::uint32_t id) override;

    // Both switches must be on for the real code to show. Teams 2 and 1 share no bit and can meet;
    // once switched off, `ALL_TEAMS` shares a bit with either. `_teamCode` itself is kept for
    // later.
    std::uint32_t teamCode() const override { return _isActivated && isSwitchOn() ? _teamCode : ALL_TEAMS; }
    void setTeamCode(std::uint32_t code) override { _teamCode = code; }

    int level() const override { return _level; }
    int segment() const override { return _segment; }
    int nodeIndex() const override { return _nodeIndex; }
    void setNodeIndex(int index) override { _nodeIndex = index; }
    ICollisionTree* node() const override { return _node.get(); }
    void setNode(ICollisionTree* node) override;

    std::uint32_t inwardActionCode() const override { return _inward.code; }
    std::uint32_t outwardActionCode() const override { return _outward.code; }

    IGameObject* owner() const override;
    IShapeCollection* collection() const override;

    bool isActivated() const final { return _isActivated; }
    // Leaves the life cycle alone, so a running count goes on while the collider is inactive.
    void setActivated(bool isActivated) override { _isActivated = isActivated; }

    int lifeCycle() const override { return _lifeCycle; }
    /// A number of frames switches the collider off until the next `switchOn`; `ALWAYS_ON` switches it on.
    void setLifeCycle(int frames) override;
    int currentLifeCycle() const final { return _currentLifeCycle; }
    void setCurrentLifeCycle(int frames);
    void spendLifeCycle() override;
    void switchOn() override;
    void switchOff() override;

    // An unplaced collider counts as changed even after `setChanged(false)`, until `setDimension`
    // gives it a level.
    bool hasChanged() const final { return _level == UNPLACED || _hasDimensionChanged; }
    void setChanged(bool hasChanged) final;

    // The result of the last `refreshRect`. Setters such as `setX` do not touch it, so it lags
    // behind them until then.
    const platform::Rectangle& rect() const override { return _rect; }
    void setX(double x) override;
    void setY(double y) override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setScaleX(double scale) override;
    void setScaleY(double scale) override;
    void offset(double dx = 0, double dy = 0) override;
    void inflate(double dx = 0, double dy = 0) override;

    void resetDimension() override;
    bool setDimension(int maxLevel, int topLeftSegment, int bottomRightSegment) override;
    void removeFromNode() override;

    ICollider& addInwardAction(InteractionPtr action) override;
    ICollider& addOutwardAction(InteractionPtr action) override;
    void applyInteractions(std::uint32_t inwardCollideActionCode, std::uint32_t outwardCollideActionCode,
                           IGameObject& target, ICollisionRect& collideResult) override;

    /// Destroys the interactions.
    void dispose() override;

protected:
    bool isSwitchOn() const { return _isSwitchOn; }
    /// Overrules the life cycle until its count next changes.
    void setSwitchOn(bool isSwitchOn) { _isSwitchOn = isSwitchOn; }

private:
    // The collection sets `_collection` and calls `refreshRect`, which needs the collection's
    // transform.
    friend class ColliderCollection2D;

    struct Actions {
        // The bits of every interaction added, including those that are not kept in `reacting`.
        std::uint32_t code = 0;
        std::vector<InteractionPtr> reacting; // those with a target

        void add(InteractionPtr action);
    };

    void apply(const Actions& actions, std::uint32_t code, IGameObject& target, ICollisionRect& collideResult);
    void refreshRect(const platform::Matrix& collectionTransform);

    std::uint32_t _uid;
    // 0 stands for no id yet.
    std::uint32_t _pathId = 0;
    std::uint32_t _teamCode;
    int _level = UNPLACED;
    int _segment = UNPLACED;
    // Left as it is by `resetDimension` and `setDimension`; it changes only through
    // `setNodeIndex`.
    int _nodeIndex = -1;
    // The count that `switchOn` loads; `_currentLifeCycle` is what is left of it.
    int _lifeCycle = ALWAYS_ON;
    int _currentLifeCycle = ALWAYS_ON;
    bool _isActivated = true;
    // Stored apart from the count, so that `setSwitchOn` can differ from it for a while.
    bool _isSwitchOn = true;
    bool _hasDimensionChanged = true;
    platform::Rectangle _rect;
    platform::Ref<ICollisionTree> _node;
    platform::Ref<IShapeCollection> _collection; // the parent, when that is a collider collection
    Actions _inward;
    Actions _outward;
};

} // namespace morvik
