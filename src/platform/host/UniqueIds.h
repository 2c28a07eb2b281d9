#pragma once

#include <string>

namespace platform {

class UniqueIds {
public:
    virtual ~UniqueIds() = default;

    /// Upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, joined by "-". It cannot be guessed.
    virtual std::string next() = 0;
};

} // namespace platform
