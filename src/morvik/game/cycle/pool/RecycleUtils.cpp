#include "morvik/game/cycle/pool/RecycleUtils.h"

#include "morvik/game/cycle/Lists.h"

#include <functional>
#include <map>
#include <string>

namespace morvik {

namespace {

platform::Global<std::map<std::string, RecycleUtils::Pool, std::less<>>> objectPools;

} // namespace

RecycleUtils::Pool& RecycleUtils::getPool(std::string_view key) {
    const auto found = objectPools->find(key);
    return found != objectPools->end() ? found->second : (*objectPools)[std::string(key)];
}

int RecycleUtils::recycleItem(std::shared_ptr<IRecycle> item) {
    if (!item->canRecycle()) {
        return -1;
    }
    Pool& pool = getPool(item->recycleKey());
    pool.push_back(std::move(item));
    return 0;
}

std::shared_ptr<IRecycle> RecycleUtils::reuseItem(std::string_view key, bool autoReset, std::string_view resetType) {
    if (*isStacking) {
        return nullptr;
    }
    Pool& pool = getPool(key);
    if (pool.empty()) {
        pool.reserve(pool.capacity() + 1); // for the item that the caller now makes, whose return must not allocate
        return nullptr;
    }
    std::shared_ptr<IRecycle> item = std::move(pool.back());
    pool.pop_back();
    if (autoReset) {
        item->reset(resetType);
    }
    return item;
}

void RecycleUtils::init() {
    isStacking = false;
}

void RecycleUtils::destroy(bool validateDispose) {
    const platform::ReleaseScope scope;
    isStacking = true;
    // While stacking, nothing is reused. A map keeps its places as pools are added, and each pool is walked as a
    // cycle list.
    for (const auto& [key, pool] : *objectPools) {
        visitForward(pool, [validateDispose](IRecycle& item) { item.destroy(validateDispose); });
    }
    objectPools->clear();
}

} // namespace morvik
