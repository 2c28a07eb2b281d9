#pragma once

#include <memory>

namespace desktop {

template <auto Release>
struct ReleaseWith {
    template <class T>
    void operator()(T* resource) const {
        Release(resource);
    }
};

/// Owns a resource of a C library, and gives it back through `Release`.
template <class T, auto Release>
using Handle = std::unique_ptr<T, ReleaseWith<Release>>;

} // namespace desktop
