#pragma once

#include "platform/host/Host.h"

#include <cstddef>
#include <vector>

namespace quorvane {

/// One of `items`, each as likely as any other.
template <class T>
const T& pickAtRandom(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(platform::randomNumber() * static_cast<double>(items.size()))];
}

} // namespace quorvane
