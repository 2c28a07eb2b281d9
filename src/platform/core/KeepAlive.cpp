/*
 * Holds shared pointers in a global list, which keeps their objects alive until they are handed
 * back or the globals are reset.
 */
#include "platform/core/KeepAlive.h"

#include "platform/core/Global.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

Global<std::vector<std::shared_ptr<Object>>> keptObjects;

auto findKept(const Object& object) {
    return std::ranges::find(*keptObjects, &object, [](const auto& kept) -> const Object* { return kept.get(); });
}

} // namespace

void keepAlive(Object& object) {
    // An object is held once however often it is added, so a single `letGo` ends it.
    if (findKept(object) == keptObjects->end()) {
        keptObjects->push_back(object.shared_from_this());
    }
}

std::shared_ptr<Object> letGo(const Object& object) {
    const auto found = findKept(object);
    if (found == keptObjects->end()) {
        return nullptr;
    }
    // Moved out before the erase, so erasing cannot destroy the object; that is up to the caller.
    std::shared_ptr<Object> kept = std::move(*found);
    keptObjects->erase(found);
    return kept;
}

} // namespace platform
