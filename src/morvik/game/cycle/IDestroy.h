#pragma once

#include "platform/core/Object.h"

namespace morvik {

class IDestroy : public virtual platform::Object {
public:
    IDestroy() = default;
    IDestroy(const IDestroy&) = delete;
    IDestroy& operator=(const IDestroy&) = delete;

    /// Lets go of what the object holds; false when that has already happened. With `validateDispose`,
    /// nodes warn of children that are not disposed after being destroyed.
    virtual bool destroy(bool validateDispose = false) = 0;
};

} // namespace morvik
