/*
 * Turns a value into text and passes its changes on to the binders. Changing the value only raises
 * a flag; update then commits the value and refreshes the binders once, however many changes came
 * before. A newly added binder and a dispose cause a refresh at once.
 */
#include "morvik/game/properties/BoundProperty.h"

#include "morvik/game/cycle/Lists.h"

namespace morvik {

std::string BoundProperty::toString() const {
    return _prefix + (_toStringFunc ? _toStringFunc() : defaultToStringFunc()) + _suffix;
}

void BoundProperty::addBinder(BinderPtr binder) {
    if (!containsItem(_binders, *binder)) {
        _binders.push_back(binder);
        binder->refresh(*this);
    }
}

void BoundProperty::removeBinder(const IBinder& binder) {
    swapRemoveItem(_binders, binder);
}

void BoundProperty::refreshBinders() {
    const platform::ReleaseScope scope;
    visitBackward(_binders, [this](IBinder& binder) { binder.refresh(*this); });
}

bool BoundProperty::update() {
    updateValues();
    if (_hasChanged) {
        commitValue();
        refreshBinders();
    }
    // Cleared last, so hasChanged still reads true while the binders refresh.
    _hasChanged = false;
    return true;
}

void BoundProperty::dispose() {
    if (!isDisposed()) {
        LeafCycle::dispose();
        refreshBinders();
    }
}

bool BoundProperty::destroy(bool validateDispose) {
    if (isDestroy()) {
        return false;
    }
    _toStringFunc = nullptr;
    LeafCycle::destroy(validateDispose);
    visitBackward(_binders, [validateDispose](IBinder& binder) { binder.destroy(validateDispose); });
    _binders.clear();
    return true;
}

} // namespace morvik
