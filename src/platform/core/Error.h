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

/// A fault that whoever raised it has already logged, such as a write turned away by a full disk that the storage
/// has told the player of. A caller that logs the faults it catches passes over this one.
class ReportedError : public Error {
public:
    using Error::Error;
};

/// Whether the fault has been logged already.
inline bool isReported(const std::exception& error) {
    return dynamic_cast<const ReportedError*>(&error) != nullptr;
}

} // namespace platform
