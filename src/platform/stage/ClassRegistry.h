#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class RootClip;

/// Lets the start-up phases construct a class that they know only by name.
class ClassRegistry {
public:
    using Factory = Callback<std::shared_ptr<Object>(RootClip& rootClip)>;

    /// Replaces what was registered under the name.
    static void add(std::string name, Factory factory);

    /// An error when no class has that name.
    static std::shared_ptr<Object> construct(std::string_view name, RootClip& rootClip);
};

} // namespace platform
