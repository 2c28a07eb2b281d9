#pragma once

#include "morvik/game/cycle/IDestroy.h"

#include <memory>
#include <vector>

namespace morvik {

/// Objects that are destroyed together, in the order they were added.
class BatchDestroy : public virtual IDestroy {
public:
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> item) {
        _items.push_back(item);
        return item;
    }

    /// An item that is not in the batch is ignored. The result may be its last owner.
    std::shared_ptr<IDestroy> removeChild(IDestroy& item);

    bool isDestroy() const { return _isDestroy; }
    bool destroy(bool validateDispose = false) override;

private:
    std::vector<std::shared_ptr<IDestroy>> _items;
    bool _isDestroy = false;
};

} // namespace morvik
