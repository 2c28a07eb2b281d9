#pragma once

#include "morvik/game/recorders/keys/BaseKey.h"

#include <cstdint>
#include <span>

namespace morvik {

/// A pattern of key events that counts as a key of its own.
class IKeyCombination {
public:
    virtual ~IKeyCombination() = default;

    virtual unsigned keycode() const = 0;
    virtual std::uint32_t keyBit() const = 0;
    /// Whether the history, oldest first, ends with the pattern.
    virtual bool matchCombo(std::span<const BaseKey> keySequence) const = 0;
};

} // namespace morvik
