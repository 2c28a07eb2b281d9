#pragma once

#include "platform/core/Error.h"
#include "platform/host/Host.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace morvik {

/// Fair shuffles on the game's random source.
class Shuffle {
public:
    /// Shuffles the target itself.
    static constexpr std::string_view MODERN_APPROACH = "Modern Algorithm (Fisher and Yates Shuffle)";
    /// Leaves the target as it is.
    static constexpr std::string_view INSIDE_OUT_APPROACH = "Inside-Out Algorithm (Fisher and Yates Shuffle)";

    Shuffle() = delete;

    /// The items of `target` in a random order. An unknown `type` is an error.
    template <class T>
    static std::vector<T> toArray(std::string_view type, std::vector<T>& target) {
        if (type == MODERN_APPROACH) {
            return useModernApproach(target);
        }
        if (type == INSIDE_OUT_APPROACH) {
            return useInsideOutApproach(target);
        }
        throw platform::Error();
    }

private:
    static std::size_t randomIndex(std::size_t count) {
        return static_cast<std::size_t>(platform::randomNumber() * static_cast<double>(count));
    }

    template <class T>
    static std::vector<T>& useModernApproach(std::vector<T>& target) {
        for (std::size_t count = target.size(); count > 0; --count) {
            std::swap(target[count - 1], target[randomIndex(count)]);
        }
        return target;
    }

    template <class T>
    static std::vector<T> useInsideOutApproach(const std::vector<T>& target) {
        std::vector<T> result;
        result.reserve(target.size());
        for (const T& item : target) {
            result.push_back(item);
            std::swap(result.back(), result[randomIndex(result.size())]);
        }
        return result;
    }
};

} // namespace morvik
