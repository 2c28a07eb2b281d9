/*
 * Files colliders in a tree of prebuilt nodes, and walks it to find the pairs that react. A
 * collider sinks from the root as far as the nodes are split, and the counts along its path decide
 * when a node hands colliders to its children or takes them back. The walk goes from parent to
 * child: a node pairs its own colliders, which also sets its activity and shared team bits, and
 * then pairs them with those of its ancestors, whose values are current by then. Reactions run
 * inside the walk and may change the tree under it.
 */
#include "morvik/game/planes/collision/tree/QuadTreeNode.h"

#include "morvik/game/cycle/Lists.h"
#include "morvik/game/objects/dimension/shapes/colliders/ICollider.h"
#include "morvik/game/planes/collision/check/ICollideCheck.h"
#include "morvik/game/planes/collision/rect/ICollisionRect.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace morvik {

namespace {

/// A node splits above this count, and collapses at it.
constexpr int CROWD_LIMIT = 5;
/// Room for colliders that a node has from the start, so that play allocates nothing. Only a greater crowd on
/// one block of tiles makes that node's list grow, and it then keeps the room.
constexpr std::size_t RESERVED_ITEMS = 16;
// The root also keeps the colliders of level 0, which a split never moves down.
constexpr std::size_t RESERVED_ROOT_ITEMS = 64;

/// The first collider of a pair, with its codes as they were when the walk reached it.
struct Scout {
    static Scout of(ICollider& unit) {
        return {unit, unit.teamCode(), unit.inwardActionCode(), unit.outwardActionCode()};
    }

    bool isActive() const { return teamCode != ICollider::ALL_TEAMS; }
    bool isOpposedTo(std::uint32_t otherTeam) const {
        return otherTeam != ICollider::ALL_TEAMS && (teamCode & otherTeam) == 0;
    }

    // The action codes are matched before the costlier geometry. `inward` is what the other
    // collider sends and this one accepts: 0b0110 accepted and 0b0010 sent give 0b0010. The other
    // collider gets the same two masks in swapped roles.
    void test(ICollideCheck& check, ICollider& other) const {
        const std::uint32_t inward = other.outwardActionCode() & inwardActionCode;
        const std::uint32_t outward = outwardActionCode & other.inwardActionCode();
        if ((inward | outward) == 0) {
            return;
        }
        IGameObject* owner = unit.owner();
        IGameObject* otherOwner = other.owner();
        if (!owner || !otherOwner) { // left behind by a game object that is gone
            return;
        }
        if (ICollisionRect* hit = check.isCollided(unit, other)) {
            unit.applyInteractions(inward, outward, *otherOwner, *hit);
            // Both colliders are handed the same result object, so its sides may be swapped only
            // after the first one has reacted.
            hit->invertCollideLocation();
            other.applyInteractions(outward, inward, *owner, *hit);
        }
    }

    ICollider& unit;
    std::uint32_t teamCode;
    std::uint32_t inwardActionCode;
    std::uint32_t outwardActionCode;
};

} // namespace

// One instance serves the whole tree. The root gives `nodes` its full size before any node enters
// itself.
struct QuadTreeNode::Shared {
    std::shared_ptr<ICollideCheck> collideCheck;
    int maxNodeLevel;
    int maxItemsLength;
    std::vector<ICollisionTree*> nodes;
};

QuadTreeNode::QuadTreeNode(std::shared_ptr<ICollideCheck> collideCheck, int maxNodeLevel, int maxItemsLength)
    : QuadTreeNode(std::make_shared<Shared>(Shared{std::move(collideCheck), maxNodeLevel, maxItemsLength, {}}), nullptr,
                   0, 0) {}

QuadTreeNode::QuadTreeNode(std::shared_ptr<Shared> shared, QuadTreeNode* parent, int level, int segment)
    : _shared(std::move(shared)), _parent(parent), _level(level), _segment(segment) {
    if (!parent) {
        // The index of the first node one level below the deepest equals the number of nodes: 1365
        // for a depth of 5.
        _shared->nodes.resize(static_cast<std::size_t>(CalculateIndex(_shared->maxNodeLevel + 1, 0)));
    }
    _shared->nodes.at(static_cast<std::size_t>(CalculateIndex(level, segment))) = this;

    _items.reserve(parent ? RESERVED_ITEMS : RESERVED_ROOT_ITEMS);
    const platform::Lifeline firstLifeline(*this); // made now, and not when the first collider points here

    if (level < _shared->maxNodeLevel) {
        // The children of segment 3 are 12 to 15.
        int childSegment = segment << 2;
        for (auto& child : _children) {
            child = std::make_unique<QuadTreeNode>(_shared, this, level + 1, childSegment++);
        }
    }
}

QuadTreeNode::~QuadTreeNode() = default;

// Level 2, segment 3 has 1 + 4 = 5 nodes on the levels above it, so its index is 8.
int QuadTreeNode::CalculateIndex(int level, int segment) {
    if (level <= 0) {
        return level < 0 ? -1 : 0;
    }
    const int shallowerNodes = ((1 << 2 * level) - 1) / 3; // 1 + 4 + 16 + ...
    return shallowerNodes + segment;
}

ICollideCheck& QuadTreeNode::collideCheck() const {
    return *_shared->collideCheck;
}

int QuadTreeNode::maxNodeLevel() const {
    return _shared->maxNodeLevel;
}

int QuadTreeNode::maxItemsLength() const {
    return _shared->maxItemsLength;
}

std::span<ICollisionTree* const> QuadTreeNode::tree() const {
    return _shared->nodes;
}

// Insertion should start at the root: only the nodes on the way down raise their counts, while a
// removal lowers the counts all the way up.
void QuadTreeNode::addItem(ICollider& value) {
    if (value.level() < _level && _parent) {
        _parent->addItem(value);
        return;
    }
    if (value.level() > _level && _isSplit) {
        childFor(value).addItem(value);
    } else {
        hold(value);
    }
    setNumNodeItems(_numNodeItems + 1);
}

void QuadTreeNode::removeItem(ICollider& value) {
    const auto holder = [&value]() -> QuadTreeNode& {
        auto* node = static_cast<QuadTreeNode*>(value.node());
        if (!node || !containsItem(node->_items, value)) {
            throw platform::Error("Not finding a collider means wrong code.");
        }
        return *node;
    };
    // A collider that is not in its node's list throws in `holder()` before any count has changed.
    for (QuadTreeNode* node = &holder(); node; node = node->_parent) {
        node->setNumNodeItems(node->_numNodeItems - 1);
    }
    holder().letGo(value); // the new counts may have moved it
}

void QuadTreeNode::setNumNodeItems(int count) {
    _numNodeItems = count;
    // Colliders of the node's own level cannot move down, so a crowd of them alone does not split
    // it.
    if (count > CROWD_LIMIT && _nextLevelLength > 0) {
        createChildren();
    } else if (_parent && _parent->_numNodeItems <= CROWD_LIMIT) {
        _parent->collapseChildren();
    }
}

// Each level on the way down uses the next two bits. For level 3 and segment 27, binary 011011,
// the root picks child 1, that node child 2, and the next one child 3.
QuadTreeNode& QuadTreeNode::childFor(const ICollider& item) const {
    // A segment's top two bits never get to steer, so the world's four quarters share the nodes.
    const int levelsBelowChild = item.level() - _level - 1;
    return *_children[static_cast<std::size_t>(item.segment() >> 2 * levelsBelowChild & 3)];
}

int& QuadTreeNode::tallyFor(const ICollider& item) {
    return item.level() > _level ? _nextLevelLength : _sameLevelLength;
}

void QuadTreeNode::hold(ICollider& item) {
    _items.push_back(&item);
    ++tallyFor(item);
    item.setNode(this);
}

void QuadTreeNode::letGo(ICollider& item) {
    swapRemoveItem(_items, item);
    --tallyFor(item);
    item.setNode(nullptr);
}

void QuadTreeNode::createChildren() {
    if (_isSplit || _level == maxNodeLevel()) {
        return;
    }
    // Goes backward because `letGo` shortens the list during the visit. `letGo` must also come
    // before `addItem`, or it would clear the node pointer that the child has just set.
    visitBackward(_items, [this](ICollider& item) {
        if (item.level() > _level) {
            letGo(item);
            childFor(item).addItem(item);
        }
    });
    _isSplit = true;
    _nextLevelLength = 0;
}

void QuadTreeNode::collapseChildren() {
    if (!_isSplit) {
        return;
    }
    // Each child first takes back what its own children hold, and then gives everything up to this
    // node. This node's total stays the same, because it already counted the whole subtree.
    for (const auto& child : _children) {
        child->collapseChildren();
        visitBackward(child->_items, [this](ICollider& item) { hold(item); });
        child->_items.clear();
        child->_numNodeItems = child->_sameLevelLength = child->_nextLevelLength = 0;
    }
    _isSplit = false;
}

void QuadTreeNode::checkCollision() {
    // Reset before the early return, so that an empty node does not keep the flag of an earlier
    // walk.
    _isActivated = false;
    if (_numNodeItems <= 0) {
        return;
    }
    const platform::ReleaseScope scope;
    collideWithinNode();
    // A pair in two nodes is tested from the deeper one only, so it is met once.
    for (const QuadTreeNode* ancestor = _parent; ancestor && _isActivated; ancestor = ancestor->_parent) {
        if (ancestor->_isActivated) {
            collideBetweenNodes(*ancestor);
        }
    }
    if (_isSplit) {
        // The four children are made with the node and kept to its end.
        for (const auto& child : _children) {
            // A child that a reaction has emptied by now has a count of 0 and returns at once.
            child->checkCollision();
        }
    }
}

void QuadTreeNode::collideWithinNode() {
    // The loop below never makes the collider at index 0 the scout, so its team and activity are
    // taken here. For a lone collider, this is the whole result.
    _overlapTeamCode = _items.empty() ? ICollider::ALL_TEAMS : _items.front()->teamCode();
    _isActivated = _overlapTeamCode != ICollider::ALL_TEAMS;

    // The bounds are read afresh, because a reaction may take colliders out of the tree.
    for (std::size_t left = _items.size(); left > 1; left = std::min(left - 1, _items.size())) {
        const Scout scout = Scout::of(*_items[left - 1]);
        if (!scout.isActive()) {
            continue;
        }
        _isActivated = true;
        _overlapTeamCode &= scout.teamCode;

        std::uint32_t sharedByRest = ICollider::ALL_TEAMS;
        for (std::size_t rest = left - 1; rest > 0; rest = std::min(rest - 1, _items.size())) {
            ICollider& other = *_items[rest - 1];
            const std::uint32_t otherTeam = other.teamCode();
            sharedByRest &= otherTeam;
            if (scout.isOpposedTo(otherTeam)) {
                scout.test(collideCheck(), other);
            }
        }
        // No two of them can be opposed, so further scouts would find nothing. With teams 1, 1 and
        // 2, the last collider tests both others, the rest share bit 1, and the walk of this node
        // ends with a shared code of 0.
        if (sharedByRest != 0) { // the rest are all team mates
            _overlapTeamCode &= sharedByRest;
            return;
        }
    }
}

void QuadTreeNode::collideBetweenNodes(const QuadTreeNode& ancestor) {
    // A team bit common to the active colliders of both nodes rules out opposed pairs. The scouts
    // are filtered likewise: if the ancestor's code is 1, a scout of team 1 is skipped, and one of
    // team 2 is tested.
    if ((_overlapTeamCode & ancestor._overlapTeamCode) != 0) {
        return;
    }
    visitBackward(_items, [&](ICollider& item) {
        const Scout scout = Scout::of(item);
        if (!scout.isActive() || (scout.teamCode & ancestor._overlapTeamCode) != 0) {
            return;
        }
        visitBackward(ancestor._items, [&](ICollider& other) {
            if (scout.isOpposedTo(other.teamCode())) {
                scout.test(collideCheck(), other);
            }
        });
    });
}

// Each collider loses its pointer to the node before the list is emptied. In a walk that is still
// running, the loops of `collideWithinNode` cut their bounds to the new size of 0 and end, and the
// children return on their zero counts.
bool QuadTreeNode::destroy(bool validateDispose) {
    _shared->nodes.clear();
    for (ICollider* item : _items) {
        item->setNode(nullptr);
    }
    _items.clear();
    _numNodeItems = _sameLevelLength = _nextLevelLength = 0;
    _isSplit = false;
    for (const auto& child : _children) {
        if (child) {
            child->destroy(validateDispose);
        }
    }
    return true;
}

// Goes through the walk's own test, so a hit makes both colliders react for real.
void QuadTreeNode::debugWithScout(ICollideCheck& collideCheck, ICollider& unit1, std::uint32_t teamCode1,
                                  std::uint32_t inwardActionCode1, std::uint32_t outwardActionCode1, ICollider& unit2) {
    const platform::ReleaseScope scope;
    if ((teamCode1 & unit2.teamCode()) == 0) {
        Scout{unit1, teamCode1, inwardActionCode1, outwardActionCode1}.test(collideCheck, unit2);
    }
}

} // namespace morvik
