#include "morvik/game/cycle/NodeCycle.h"

#include "morvik/game/cycle/ClassName.h"
#include "morvik/game/cycle/Lists.h"
#include "morvik/game/cycle/pool/RecycleUtils.h"
#include "platform/core/Log.h"
#include "platform/core/ScopedValue.h"

#include <algorithm>
#include <utility>

namespace morvik {

namespace {

void handOver(const CyclePtr& item) {
    auto recyclable = std::dynamic_pointer_cast<IRecycle>(item);
    if (!recyclable) {
        item->destroy();
    } else if (!recyclable->recycleBin()) {
        RecycleUtils::recycleItem(std::move(recyclable));
    } else if (auto* bin = dynamic_cast<IRegistry*>(recyclable->recycleBin())) {
        bin->registerItem(item);
    }
}

} // namespace

void NodeCycle::setActivated(bool isActivated) {
    if (isActivated == this->isActivated()) {
        return;
    }
    LeafCycle::setActivated(isActivated);
    if (hasBatchActivate) {
        platform::walk(_children, [isActivated](const CyclePtr& child) { child->setActivated(isActivated); });
    }
}

bool NodeCycle::isRegistered(const ICycle& item) const {
    return containsItem(_children, item);
}

void NodeCycle::registerCycle(CyclePtr item) {
    registerAt(std::move(item));
}

void NodeCycle::registerAt(CyclePtr item, std::size_t index) {
    if (!item) {
        throw platform::Error("A cycle is missing.");
    }
    if (item->registry() == this || containsItem(_children, *item)) {
        return;
    }
    item->setRegistry(this); // first, as it may refuse
    // A node that is destroyed, or is being, keeps none: the item goes as the other children have.
    if (_isDestroying || isDestroy()) {
        const bool validatesDispose = _isDestroying && _destroyValidates;
        destroyChild(*item, validatesDispose);
        if (validatesDispose) {
            warnIfUndisposed(*item);
        }
        return;
    }
    const std::size_t at = std::min(index, _children.size());
    std::uint64_t reachedIn = 0;
    if (_pass.number != 0) {
        reachedIn = takeLeftMark(*item); // one that the passes under way reached, and that left since, is not again
        markReached();
        if (at < _pass.next && reachedIn < _pass.number) {
            _pass.isBehindChanged = true;
        }
    }
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(at), item);
    _reachedIn.insert(_reachedIn.begin() + static_cast<std::ptrdiff_t>(at), reachedIn);
    _removals.reserve(_children.capacity()); // so that an update allocates nothing
    _leftOnceReached.reserve(_children.capacity());
    if ((isInited() || _isIniting) && !item->isInited()) {
        item->init();
    }
}

std::uint64_t NodeCycle::takeLeftMark(const ICycle& item) {
    const auto left = std::find_if(_leftOnceReached.begin(), _leftOnceReached.end(),
                                   [&item](const Left& entry) { return entry.child.get() == &item; });
    if (left == _leftOnceReached.end()) {
        return 0;
    }
    const std::uint64_t reachedIn = left->reachedIn;
    swapRemove(_leftOnceReached, left);
    return reachedIn;
}

CyclePtr NodeCycle::detach(ICycle& item) {
    if (item.registry() != this) {
        throw platform::Error("Cannot unregister.");
    }
    CyclePtr child = takeOut(item);
    if (!child) {
        throw platform::Error("Inproper registry value.");
    }
    child->setRegistry(nullptr);
    return child;
}

CyclePtr NodeCycle::takeOut(const ICycle& item) {
    const auto position = findItem(_children, item);
    if (position == _children.end()) {
        return nullptr;
    }
    const auto at = static_cast<std::size_t>(position - _children.begin());
    if (_pass.number != 0) {
        markReached();
        if (at < _pass.next) {
            _pass.isBehindChanged = true; // the last child goes where the pass has been
        }
        if (_reachedIn[at] >= _outermostPass) { // by a pass under way, or by one within them
            _leftOnceReached.push_back({*position, _reachedIn[at]});
        }
    }
    std::swap(_reachedIn[at], _reachedIn.back());
    _reachedIn.pop_back();
    return swapRemove(_children, position);
}

CyclePtr NodeCycle::unregister(ICycle& item) {
    CyclePtr child = detach(item);
    handOver(child);
    return child;
}

void NodeCycle::init() {
    const platform::ReleaseScope scope;
    const platform::ScopedValue initing(_isIniting, true);
    platform::walk(_children, [](const CyclePtr& child) { child->init(); });
    LeafCycle::init();
}

void NodeCycle::reset(std::string_view type) {
    if (type != INIT_CYCLE) {
        platform::walk(_children, [type](const CyclePtr& child) {
            if (auto* recyclable = dynamic_cast<IRecycle*>(child.get())) {
                recyclable->reset(type);
            }
        });
    }
    LeafCycle::reset(type);
}

bool NodeCycle::update() {
    if (_children.empty()) {
        return true;
    }
    const platform::ReleaseScope scope;
    if (_pass.number != 0) { // within a pass of this node, which goes on by the marks that this one leaves
        reachChildren();
        removeDisposedChildren();
        return true;
    }
    const OutermostPass outermost(*this);
    reachChildren();
    _leftOnceReached.clear(); // which lets go of the children that left
    removeDisposedChildren();
    return true;
}

NodeCycle::OutermostPass::OutermostPass(NodeCycle& node) : _node(node) {
    _node._outermostPass = _node._passes + 1;
}

NodeCycle::OutermostPass::~OutermostPass() {
    _node._outermostPass = 0;
    _node._leftOnceReached.clear();
    _node._removals.clear(); // what a pass that ends by a throw found, which the next one finds again
}

NodeCycle::PassUnderWay::PassUnderWay(NodeCycle& node, Pass pass)
    : _node(node), _outer(std::exchange(node._pass, pass)) {}

NodeCycle::PassUnderWay::~PassUnderWay() {
    _node._pass = _outer;
    // However the inner one ended, the outer one looks again for the children that neither has reached.
    _node._pass.isBehindChanged = _outer.number != 0;
}

void NodeCycle::reachChildren() {
    const bool isWithinAPass = _pass.number != 0;
    if (isWithinAPass) {
        markReached(); // so that the outer pass goes on by the marks, which this one leaves above its number
    }
    const PassUnderWay pass(*this, Pass{.number = ++_passes, .isMarking = isWithinAPass});
    do {
        _pass.isBehindChanged = false;
        for (_pass.next = 0; _pass.next < _children.size();) {
            const std::size_t at = _pass.next++;
            if (_pass.isMarking) {
                if (_reachedIn[at] >= _pass.number) {
                    continue; // by this pass, or by one that a child ran within it
                }
                _reachedIn[at] = _pass.number;
            }
            const CyclePtr& entry = _children[at];
            if (entry->isActivated()) {
                entry->update(); // after which the entry may be gone, though the child is not
            } else if (entry->isDisposed()) {
                _removals.push_back(entry);
            }
        }
    } while (_pass.isBehindChanged);
}

void NodeCycle::markReached() {
    if (!_pass.isMarking) { // nothing has moved in this pass, so it has reached the children before its place
        std::fill_n(_reachedIn.begin(), std::min(_pass.next, _reachedIn.size()), _pass.number);
        _pass.isMarking = true;
    }
}

void NodeCycle::removeDisposedChildren() {
    visitForward(_removals, [this](ICycle& child) {
        if (child.registry() == this) {
            unregister(child);
        } else {
            takeOut(child); // destroyed where it stood, or gone already
        }
    });
    _removals.clear();
}

void NodeCycle::dispose() {
    if (!isDisposed()) {
        LeafCycle::dispose();
    }
}

bool NodeCycle::destroy(bool validateDispose) {
    if (isDestroy()) {
        return false;
    }
    const platform::ReleaseScope scope;
    const platform::ScopedValue destroying(_isDestroying, true);
    const platform::ScopedValue validates(_destroyValidates, validateDispose);
    _removals.clear();
    _leftOnceReached.clear();
    const LastToFirst children(_children);
    platform::walk(children, [this, validateDispose](const CyclePtr& child) { destroyChild(*child, validateDispose); });
    if (validateDispose) {
        warnOfUndisposedChildren();
    }
    _children.clear();
    _reachedIn.clear();
    LeafCycle::destroy(validateDispose);
    return true;
}

void NodeCycle::destroyChild(ICycle& child, bool validateDispose) {
    child.destroy(validateDispose);
    if (child.registry() == this) {
        child.setRegistry(nullptr); // so that none names a node that is gone
    }
}

void NodeCycle::warnOfUndisposedChildren() const {
    visitBackward(_children, [this](const ICycle& child) { warnIfUndisposed(child); });
}

void NodeCycle::warnIfUndisposed(const ICycle& child) const {
    if (!child.isDisposed()) {
        platform::logLine("[WARNING] Destroyed but NOT disposed:", className(typeid(*this)), "=>",
                          className(typeid(child)));
    }
}

} // namespace morvik
