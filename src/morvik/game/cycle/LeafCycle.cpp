/*
 * Holds the life cycle flags and the registry link that single cycles share. Initialising records
 * the starting activation, resetting restores it, and disposal switches the cycle off.
 */
#include "morvik/game/cycle/LeafCycle.h"

#include "morvik/game/cycle/ClassName.h"
#include "morvik/game/cycle/IRegistry.h"

namespace morvik {

void LeafCycle::setRegistry(IRegistry* registry) {
    // Moving to another registry takes a call with null first.
    if (registry && _registry) {
        const bool isOwnRegistry = static_cast<const Object*>(_registry.get()) == this;
        throw platform::Error(isOwnRegistry ? "This item cannot be registered." : "Register before unregister.");
    }
    _registry = registry;
}

void LeafCycle::setRecycle(std::string_view key, platform::Object* recycleBin) {
    _canRecycle = true;
    _recycleKey = key;
    _recycleBin = recycleBin;
}

void LeafCycle::setRecycleByClassName(const platform::Object& item, platform::Object* recycleBin) {
    setRecycle(className(typeid(item)), recycleBin);
}

void LeafCycle::init() {
    if (_isInited) {
        return;
    }
    _isInited = true;
    // Captured before the reset, which would otherwise switch on a cycle that was deactivated
    // before initialising.
    _defaultActivated = isActivated();
    reset(INIT_CYCLE);
}

void LeafCycle::reset(std::string_view /*type*/) {
    setActivated(_defaultActivated);
    _isDisposed = false;
}

void LeafCycle::dispose() {
    setActivated(false);
    _isDisposed = true;
}

bool LeafCycle::destroy(bool /*validateDispose*/) {
    if (_isDestroy) {
        return false;
    }
    _registry = nullptr;
    // Set before disposal, so a nested destroy call from a dispose override returns false.
    _isDestroy = true;
    if (!_isDisposed) {
        dispose();
    }
    return true;
}

} // namespace morvik
