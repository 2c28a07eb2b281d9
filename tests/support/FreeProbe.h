#pragma once

#include "platform/core/Object.h"

namespace platform {

/// A shared object that notes when its memory is freed, for the tests of release scopes.
class FreeProbe : public Object {
public:
    explicit FreeProbe(bool& isFreed) : _isFreed(isFreed) {}
    FreeProbe(const FreeProbe&) = delete;
    FreeProbe& operator=(const FreeProbe&) = delete;
    ~FreeProbe() override { _isFreed = true; }

private:
    bool& _isFreed;
};

} // namespace platform
