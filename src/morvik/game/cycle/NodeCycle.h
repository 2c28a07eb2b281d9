#pragma once

#include "morvik/game/cycle/IRegistry.h"
#include "morvik/game/cycle/LeafCycle.h"
#include "platform/core/LiveList.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace morvik {

/// A cycle that owns a list of others and updates them in order. The last child takes the place of one that leaves.
class NodeCycle : public LeafCycle, public virtual IRegistry {
public:
    /// Whether every change of the node's activation is forced on all its children.
    bool hasBatchActivate = true;

    /// With batch activation, the children take the change as a walk visits them: each one there at the start that
    /// stays, once, in order, whatever they register, detach or move meanwhile.
    void setActivated(bool isActivated) override;

    bool isRegistered(const ICycle& item) const override;
    /// Hands the child on: to its bin, else to its pool. One that can be recycled but is not marked for it is
    /// dropped; any other is destroyed.
    CyclePtr unregister(ICycle& item) override;
    /// Takes the child out and leaves it to the caller.
    CyclePtr detach(ICycle& item);

    /// Calls `callBack(child, index, list)` for every child in order, as a walk visits them, with the index at which
    /// the child stands then: each child there at the start that stays, once, whatever the callback registers,
    /// detaches or unregisters, and wherever. A child that it adds waits for the next call.
    template <class CallBack>
    void callForEach(CallBack callBack) const {
        platform::walk(_children,
                       [&](const CyclePtr& child, std::size_t index) { callBack(*child, index, _children); });
    }

    /// Initialises the children as a walk visits them, and then the node. A child registered meanwhile is initialised
    /// at once, as in a node that is initialised, so that every child that the node holds then is.
    void init() override;
    /// Resets the children as a walk visits them, unless it is the reset of `init`, and then the node.
    void reset(std::string_view type = {}) override;
    /// Updates the activated children, then unregisters the disposed ones. The pass reaches each child once: each one
    /// there at its start that is still there when its turn comes, and each one added during it, wherever it is put.
    /// It goes by index, so a child added ahead of it is reached in its place, and one put where the pass has been,
    /// or moved there as the last child takes the place of one that leaves, at the end. A child that leaves and is
    /// registered again is not reached twice.
    /// A child may run the node's update within a pass: that is a pass of its own, which reaches every child once as
    /// well, and removes what the passes under way have found. The outer pass then goes on, and reaches once each
    /// child that neither has reached, however the inner one ended; a child that either reached is not reached again
    /// by the outer one. A pass lets go of the children that left during it as it ends, also by a throw.
    bool update() override;
    /// The children are not disposed.
    void dispose() override;
    /// The children are destroyed, last to first as a walk visits them, and go to no pool; none of them names the node
    /// then. A child registered during or after it is destroyed as it is registered, and the node keeps none.
    bool destroy(bool validateDispose = false) override;

protected:
    static constexpr std::size_t AT_END = std::numeric_limits<std::size_t>::max();

    void registerCycle(CyclePtr item) override;
    /// Initialises the item when this node is initialised, or is being, and destroys it when this node is destroyed,
    /// or is being. An item of another registry is an error.
    virtual void registerAt(CyclePtr item, std::size_t index = AT_END);

private:
    /// What a pass under way has done so far.
    struct Pass {
        std::uint64_t number = 0; // 0 when no pass is under way
        std::size_t next = 0;     // the place that it looks at next
        /// Whether it marks each child that it reaches. It does from the first change of the children on.
        bool isMarking = false;
        /// Whether a child that it has not reached stands where it has been.
        bool isBehindChanged = false;
    };

    /// A child that left after a pass under way reached it, and the number of the last pass that did.
    struct Left {
        CyclePtr child;
        std::uint64_t reachedIn;
    };

    /// Numbers the outermost pass, and lets go, however it ends, of the children that left during it and of its finds.
    class OutermostPass {
    public:
        explicit OutermostPass(NodeCycle& node);
        OutermostPass(const OutermostPass&) = delete;
        OutermostPass& operator=(const OutermostPass&) = delete;
        ~OutermostPass();

    private:
        NodeCycle& _node;
    };

    /// Makes `pass` the innermost pass under way, and, however it ends, has the one that it ran within look again.
    class PassUnderWay {
    public:
        PassUnderWay(NodeCycle& node, Pass pass);
        PassUnderWay(const PassUnderWay&) = delete;
        PassUnderWay& operator=(const PassUnderWay&) = delete;
        ~PassUnderWay();

    private:
        NodeCycle& _node;
        Pass _outer;
    };

    /// Swaps the last child into the place of `item`; none when it is not there.
    CyclePtr takeOut(const ICycle& item);
    /// The number of the last pass under way that reached `item` before it left, which it forgets; 0 when none did.
    std::uint64_t takeLeftMark(const ICycle& item);
    /// Reaches every child that the pass has not reached yet, by index from the first, and goes round again while
    /// children are put where it has been.
    void reachChildren();
    /// Has the pass under way mark the children that it has reached, before they move.
    void markReached();
    void removeDisposedChildren();
    /// Destroys it, and leaves it naming no registry.
    void destroyChild(ICycle& child, bool validateDispose);
    void warnOfUndisposedChildren() const;
    void warnIfUndisposed(const ICycle& child) const;

    std::vector<CyclePtr> _children;
    std::vector<std::uint64_t> _reachedIn; // beside each child, the number of the last marking pass that reached it
    std::vector<CyclePtr> _removals;
    std::vector<Left> _leftOnceReached; // children that left after the passes under way reached them
    std::uint64_t _passes = 0;          // begun so far, which numbers them from 1
    std::uint64_t _outermostPass = 0;   // the number of the outermost pass under way; 0 when none is
    Pass _pass;                         // the innermost pass under way
    bool _isIniting = false;            // while `init` is under way
    bool _isDestroying = false;         // while `destroy` is under way
    bool _destroyValidates = false;     // its validateDispose
};

} // namespace morvik
