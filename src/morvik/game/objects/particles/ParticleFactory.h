#pragma once

#include "platform/core/Callback.h"
#include "platform/display/tree/DisplayObject.h"

#include <memory>
#include <utility>

namespace morvik {

/// Dresses the used particle that it is given, or makes a new one when given none.
using ParticleFactory = platform::Callback<platform::DisplayObjectPtr(platform::DisplayObjectPtr recycled)>;

/// Adapts a factory that takes and returns a `std::shared_ptr<T>`.
template <class T, class Function>
ParticleFactory particleFactoryOf(Function function) {
    return [function = std::move(function)](const platform::DisplayObjectPtr& recycled) -> platform::DisplayObjectPtr {
        return function(std::dynamic_pointer_cast<T>(recycled));
    };
}

} // namespace morvik
