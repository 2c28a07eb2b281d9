#pragma once

#include "morvik/game/cycle/ClassName.h"
#include "morvik/game/cycle/IRecycle.h"
#include "platform/core/Global.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace morvik {

/// The application's object pools: one stack for each key.
class RecycleUtils {
public:
    using Pool = std::vector<std::shared_ptr<IRecycle>>;

    /// While true the pools take items in but hand none out.
    static inline platform::Global<bool> isStacking{true};

    static Pool& getPool(std::string_view key);

    /// 0 when the item was stored, -1 when it is not marked recyclable.
    static int recycleItem(std::shared_ptr<IRecycle> item);
    /// The item stored last; none while the pools are stacking or this one is empty.
    static std::shared_ptr<IRecycle> reuseItem(std::string_view key, bool autoReset = true,
                                               std::string_view resetType = {});

    /// A reset `T` from the pool of its class, or else a new one, made from `args`, that will return there.
    template <class T, class... Args>
    static std::shared_ptr<T> obtain(Args&&... args) {
        auto item = std::dynamic_pointer_cast<T>(reuseItem(className<T>()));
        if (!item) {
            item = platform::create<T>(std::forward<Args>(args)...);
            item->setRecycle(className<T>());
        }
        return item;
    }

    /// Starts handing items out.
    static void init();
    /// Destroys every stored item, and stacks again.
    static void destroy(bool validateDispose = false);
};

} // namespace morvik
