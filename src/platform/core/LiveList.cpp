/*
 * Links each entry of a walk to the nearest earlier and later entries of the same object. Sorting
 * brings equal entries together, so neighbours in the sorted order give the links without
 * comparing every pair.
 */
#include "platform/core/LiveList.h"

#include <algorithm>
#include <numeric>

namespace platform::detail {

std::vector<Copies>& notedCopies() {
    static std::vector<Copies> copies;
    return copies;
}

std::vector<std::size_t>& sortingRoom() {
    static std::vector<std::size_t> order;
    // Kept between calls so that its memory is used again; the contents are rebuilt each time.
    return order;
}

void WalkedEntries::indexCopies() {
    std::vector<std::size_t>& order = sortingRoom();
    order.resize(_count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [this](std::size_t left, std::size_t right) {
        const std::weak_ptr<const void>& one = identity(left);
        const std::weak_ptr<const void>& other = identity(right);
        // Owner order works even for expired pointers. Ties go by index, so copies of one object
        // stand in list order.
        return one.owner_before(other) || (!other.owner_before(one) && left < right);
    });
    std::vector<Copies>& copies = notedCopies();
    // Only grows, since the slots before _first lie outside this walk's range and must stay.
    if (copies.size() < _first + _count) {
        copies.resize(_first + _count);
    }
    const auto isSame = [this](std::size_t one, std::size_t other) {
        const std::weak_ptr<const void>& left = identity(one);
        const std::weak_ptr<const void>& right = identity(other);
        return !left.owner_before(right) && !right.owner_before(left);
    };
    for (std::size_t k = 0; k < _count; ++k) {
        const bool isAfterOne = k > 0 && isSame(order[k - 1], order[k]);
        const bool isBeforeOne = k + 1 < _count && isSame(order[k], order[k + 1]);
        // For the entries A, B, A, entry 0 gets GONE and 2, entry 2 gets 0 and GONE, and entry 1
        // gets GONE twice.
        copies[_first + order[k]] = {isAfterOne ? order[k - 1] : GONE, isBeforeOne ? order[k + 1] : GONE};
    }
    _isIndexed = true;
}

} // namespace platform::detail
