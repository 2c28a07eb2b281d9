#pragma once

#include "morvik/game/cycle/IDestroy.h"

#include <string>
#include <string_view>

namespace morvik {

/// An object that can be used again: its node hands it to its bin, or else to the pool of its key.
class IRecycle : public virtual IDestroy {
public:
    virtual bool canRecycle() const = 0;
    virtual const std::string& recycleKey() const = 0;
    /// Not owned. A bin that is no registry drops what it is given.
    virtual platform::Object* recycleBin() const = 0;

    virtual void setRecycle(std::string_view key, platform::Object* recycleBin = nullptr) = 0;
    virtual void setRecycleByClassName(const platform::Object& item, platform::Object* recycleBin = nullptr) = 0;

    /// Makes the object as good as new. The type tells why; it is empty for a reuse from a pool.
    virtual void reset(std::string_view type = {}) = 0;
};

} // namespace morvik
