#pragma once

#include <string>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;

    /// Whether a browser was opened. None is, for anything but an absolute http or https address.
    virtual bool open(const std::string& address) = 0;
};

} // namespace platform
