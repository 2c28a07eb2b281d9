#include "morvik/game/cycle/NodeCycle.h"

#include "morvik/game/cycle/ClassName.h"
#include "morvik/game/cycle/Lists.h"
#include "morvik/game/cycle/pool/RecycleUtils.h"
#include "platform/core/Log.h"
#include "platform/core/ScopedValue.h"

#include <algorithm>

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
        visitForward(_children, [isActivated](ICycle& child) { child.setActivated(isActivated); });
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
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())), item);
    _removals.reserve(_children.capacity()); // so that an update allocates nothing
    _behindThePass.reserve(_children.capacity());
    if (isInited() && !item->isInited()) {
        item->init();
    }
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
    if (_next != AT_END && position < _children.begin() + static_cast<std::ptrdiff_t>(_next) &&
        _children.size() > _next) {
        _behindThePass.push_back(_children.back()); // which the swap puts where the pass has been
    }
    return swapRemove(_children, position);
}

CyclePtr NodeCycle::unregister(ICycle& item) {
    CyclePtr child = detach(item);
    handOver(child);
    return child;
}

void NodeCycle::init() {
    const platform::ReleaseScope scope;
    visitForward(_children, [](ICycle& child) { child.init(); });
    LeafCycle::init();
}

void NodeCycle::reset(std::string_view type) {
    if (type != INIT_CYCLE) {
        visitForward(_children, [type](ICycle& child) {
            if (auto* recyclable = dynamic_cast<IRecycle*>(&child)) {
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
    _removals.clear(); // a pass that a child ended by throwing leaves its finds behind
    _behindThePass.clear();
    const platform::ScopedValue pass(_next, 0);
    for (std::size_t late = 0;;) {
        const bool isInPlace = _next < _children.size();
        if (!isInPlace && late >= _behindThePass.size()) {
            break;
        }
        const CyclePtr& entry = isInPlace ? _children[_next++] : _behindThePass[late++];
        if (!isInPlace && entry->registry() != this) {
            continue; // gone since it was moved
        }
        if (entry->isActivated()) {
            entry->update(); // after which the entry may be gone, though the child is not
        } else if (entry->isDisposed()) {
            _removals.push_back(entry);
        }
    }
    _behindThePass.clear();
    removeDisposedChildren();
    return true;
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
    _removals.clear();
    _behindThePass.clear();
    visitBackward(_children, [validateDispose](ICycle& child) { child.destroy(validateDispose); });
    if (validateDispose) {
        warnOfUndisposedChildren();
    }
    _children.clear();
    LeafCycle::destroy(validateDispose);
    return true;
}

void NodeCycle::warnOfUndisposedChildren() const {
    visitBackward(_children, [this](const ICycle& child) {
        if (!child.isDisposed()) {
            platform::logLine("[WARNING] Destroyed but NOT disposed:", className(typeid(*this)), "=>",
                              className(typeid(child)));
        }
    });
}

} // namespace morvik
