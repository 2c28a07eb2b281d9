#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A fault reported with a short fixed message. One that no caller catches ends the
/// running handler and reaches the application's uncaught-error event.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message = "") : std::runtime_error(message) {}
};

} // namespace platform
