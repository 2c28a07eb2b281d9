#pragma once

#include "morvik/game/planes/collision/tree/ICollisionTree.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace morvik {

/// A quad tree whose nodes are all built in advance. A node keeps the colliders of its whole subtree until it gets
/// crowded, and takes them back when the crowd has gone. So two colliders that can overlap are always held by one
/// node, or by a node and an ancestor, and the walk pairs just those.
class QuadTreeNode : public ICollisionTree {
    struct Shared;

public:
    /// Builds a root, and the tree below it.
    explicit QuadTreeNode(std::shared_ptr<ICollideCheck> collideCheck, int maxNodeLevel = 5, int maxItemsLength = 5);
    /// For the tree's own use.
    QuadTreeNode(std::shared_ptr<Shared> shared, QuadTreeNode* parent, int level, int segment);
    ~QuadTreeNode() override;

    /// A node's place in `tree()`; -1 for a negative level.
    static int CalculateIndex(int level, int segment);

    ICollideCheck& collideCheck() const override;
    int maxNodeLevel() const override;
    int maxItemsLength() const override;
    std::span<ICollisionTree* const> tree() const override;

    int level() const { return _level; }
    /// The node's Morton number on its level.
    int segment() const { return _segment; }
    QuadTreeNode* parent() const { return _parent; }

    /// The colliders held by this very node; how many of them are of its own level, and how many belong deeper.
    const std::vector<ICollider*>& items() const { return _items; }
    int sameLevelLength() const { return _sameLevelLength; }
    int nextLevelLength() const { return _nextLevelLength; }
    /// The colliders in and below this node. A new count may split the node or collapse its parent.
    int numNodeItems() const { return _numNodeItems; }
    void setNumNodeItems(int count);

    bool isActivated() const override { return _isActivated; }
    void setActivated(bool isActivated) { _isActivated = isActivated; }
    /// The team bits that all active colliders of this node had in the current walk.
    std::uint32_t overlapTeamCode() const { return _overlapTeamCode; }
    void setOverlapTeamCode(std::uint32_t code) { _overlapTeamCode = code; }

    void addItem(ICollider& value) override;
    void removeItem(ICollider& value) override;
    void checkCollision() override;
    /// Empties the subtree. The nodes stay in memory, because a reaction may get here in the middle of a walk.
    bool destroy(bool validateDispose = false) override;

    /// Tests one pair outside the walk, with the codes given in place of `unit1`'s own.
    static void debugWithScout(ICollideCheck& collideCheck, ICollider& unit1, std::uint32_t teamCode1,
                               std::uint32_t inwardActionCode1, std::uint32_t outwardActionCode1, ICollider& unit2);

private:
    QuadTreeNode& childFor(const ICollider& item) const;
    int& tallyFor(const ICollider& item);
    void hold(ICollider& item);
    void letGo(ICollider& item);
    void createChildren();
    void collapseChildren();

    void collideWithinNode();
    void collideBetweenNodes(const QuadTreeNode& ancestor);

    std::shared_ptr<Shared> _shared;
    QuadTreeNode* _parent;
    int _level;
    int _segment;
    int _sameLevelLength = 0;
    int _nextLevelLength = 0;
    int _numNodeItems = 0;
    std::uint32_t _overlapTeamCode = 0;
    bool _isSplit = false;
    bool _isActivated = false;
    std::vector<ICollider*> _items;
    std::array<std::unique_ptr<QuadTreeNode>, 4> _children; // none on the deepest level
};

} // namespace morvik
