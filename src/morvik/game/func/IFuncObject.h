#pragma once

#include "morvik/game/cycle/IDestroy.h"
#include "platform/core/Callback.h"

#include <memory>
#include <string>

namespace morvik {

class IFuncLoader;

/// A call stored for later, its arguments bound.
class IFuncObject : public virtual IDestroy {
public:
    using Func = platform::Callback<void()>;

    /// As a duration: do not measure.
    static constexpr double UNTIMED = -1;

    virtual const Func& func() const = 0;
    /// Makes the call, and returns `duration` plus the seconds it took.
    virtual double apply(double duration = 0) = 0;
    /// The same call as a loading step.
    virtual std::shared_ptr<IFuncLoader> getLoader(std::string debugMsg) const = 0;
};

} // namespace morvik
