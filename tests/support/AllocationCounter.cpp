#include "support/AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationsOfThread = 0;

} // namespace

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define QUORVANE_SANITIZER_ALLOCATES
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define QUORVANE_SANITIZER_ALLOCATES
#endif

#ifdef QUORVANE_SANITIZER_ALLOCATES

// Replacing `operator new` would switch some of the sanitizer's checks off, so it is asked to report instead.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*memory*/, std::size_t /*size*/) {
    ++allocationsOfThread;
}

#else

// The array and non-throwing forms all end up in these. They are kept out of line, or the compiler would see
// `free` meet `new` and warn.

[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    ++allocationsOfThread;
    void* memory = nullptr;
    if (posix_memalign(&memory, std::max(static_cast<std::size_t>(alignment), sizeof(void*)),
                       std::max<std::size_t>(size, 1)) != 0) {
        throw std::bad_alloc();
    }
    return memory;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    return operator new (size, std::align_val_t{__STDCPP_DEFAULT_NEW_ALIGNMENT__});
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

#endif

namespace platform {

AllocationCounter::AllocationCounter() : _start(allocationsOfThread) {}

std::size_t AllocationCounter::count() const {
    return allocationsOfThread - _start;
}

} // namespace platform
