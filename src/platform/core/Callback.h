#pragma once

#include <functional>
#include <utility>

namespace platform {

/// Calls a stored callback, if there is one. It runs as a copy, so it may replace itself or destroy its holder.
template <class... Params, class... Args>
void callIfSet(const std::function<void(Params...)>& callback, Args&&... args) {
    if (const std::function<void(Params...)> copy = callback) {
        copy(std::forward<Args>(args)...);
    }
}

} // namespace platform
