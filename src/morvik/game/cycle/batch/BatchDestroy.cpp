#include "morvik/game/cycle/batch/BatchDestroy.h"

#include "morvik/game/cycle/Lists.h"

namespace morvik {

std::shared_ptr<IDestroy> BatchDestroy::removeChild(IDestroy& item) {
    std::shared_ptr<IDestroy> owned = platform::shared(&item);
    swapRemoveItem(_items, item);
    return owned;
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
