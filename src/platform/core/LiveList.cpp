#include "platform/core/LiveList.h"

namespace platform::detail {

std::vector<std::weak_ptr<const void>>& walkedIdentities() {
    static std::vector<std::weak_ptr<const void>> identities = [] {
        std::vector<std::weak_ptr<const void>> room;
        room.reserve(256); // deeper than any walk that a step makes
        return room;
    }();
    return identities;
}

} // namespace platform::detail
