#include "morvik/game/cycle/batch/BatchDestroy.h"

#include "morvik/game/cycle/Lists.h"

namespace morvik {

std::shared_ptr<IDestroy> BatchDestroy::removeChild(const IDestroy& item) {
    return swapRemoveItem(_items, item);
}

bool BatchDestroy::destroy(bool validateDispose) {
    if (_isDestroy) {
        return false;
    }
    const platform::ReleaseScope scope;
    _isDestroy = true;
    visitForward(_items, [validateDispose](IDestroy& item) { item.destroy(validateDispose); });
    return true;
}

} // namespace morvik
