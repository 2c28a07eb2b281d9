#pragma once

#include <cstddef>

namespace platform {

/// Counts the allocations that this thread has made since the counter was constructed. It works under the address
/// sanitizer too. Read it before asserting anything, as a failing assertion allocates.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t count() const;

private:
    std::size_t _start;
};

} // namespace platform
