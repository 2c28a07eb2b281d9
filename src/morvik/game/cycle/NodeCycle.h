#pragma once

#include "morvik/game/cycle/IRegistry.h"
#include "morvik/game/cycle/LeafCycle.h"
#include "platform/core/LiveList.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace morvik {

/// A cycle that owns a list of others and updates them in order. The last child takes the place of one that leaves.
class NodeCycle : public LeafCycle, public virtual IRegistry {
public:
    /// Whether every change of the node's activation is forced on all its children.
    bool hasBatchActivate = true;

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

    void init() override;
    void reset(std::string_view type = {}) override;
    /// Updates the activated children, then unregisters the disposed ones. A child added at the end during the pass is
    /// updated in it too, and one that leaves makes the pass miss no other.
    bool update() override;
    /// The children are not disposed.
    void dispose() override;
    /// The children are destroyed, last to first, and go to no pool.
    bool destroy(bool validateDispose = false) override;

protected:
    static constexpr std::size_t AT_END = std::numeric_limits<std::size_t>::max();

    void registerCycle(CyclePtr item) override;
    /// Initialises the item when this node is initialised. An item of another registry is an error.
    virtual void registerAt(CyclePtr item, std::size_t index = AT_END);

private:
    /// Swaps the last child into the place of `item`; none when it is not there. During a pass, a last child that
    /// this moves to where the pass has been is noted, for the pass to update it at the end.
    CyclePtr takeOut(const ICycle& item);
    void removeDisposedChildren();
    void warnOfUndisposedChildren() const;

    std::vector<CyclePtr> _children;
    std::vector<CyclePtr> _removals;
    std::vector<CyclePtr> _behindThePass;
    std::size_t _next = AT_END; // during a pass, the first child that it has not reached
};

} // namespace morvik
