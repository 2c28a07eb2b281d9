#pragma once

#include "morvik/game/func/IFuncObject.h"

namespace morvik {

/// A loading step.
class IFuncLoader : public virtual IFuncObject {
public:
    /// From 0 to 1.
    virtual double progress() const = 0;
    virtual bool isCompleted() const = 0;

    /// The seconds that one slice of loading may take.
    virtual double timeLimit() const = 0;
    virtual void setTimeLimit(double seconds) = 0;
};

using FuncLoaderPtr = std::shared_ptr<IFuncLoader>;

} // namespace morvik
