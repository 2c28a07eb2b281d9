#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// The native side of an extension, while a context is open on it.
class NativeExtension {
public:
    virtual ~NativeExtension() = default;

    /// An unknown function, or one that fails, throws an `Error`.
    virtual Value call(std::string_view function, const Value::List& arguments) = 0;
};

class Extensions {
public:
    using StatusHandler = Callback<void(const std::string& code, const std::string& level)>;

    virtual ~Extensions() = default;

    /// None when the device has no such extension. `onStatus` is not called once the result is destroyed.
    virtual std::unique_ptr<NativeExtension> open(std::string_view id, StatusHandler onStatus) = 0;
};

} // namespace platform
