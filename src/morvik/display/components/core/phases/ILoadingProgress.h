#pragma once

#include "platform/display/animation/ClockTween.h"

#include <memory>
#include <string_view>

namespace morvik {

/// A loading bar.
class ILoadingProgress : public virtual platform::Object {
public:
    virtual double value() const = 0;
    virtual void setValue(double value) = 0;
    virtual double minimum() const = 0;
    virtual void setMinimum(double minimum) = 0;
    virtual double maximum() const = 0;
    virtual void setMaximum(double maximum) = 0;
    virtual bool isCompleted() const = 0;

    /// Moves toward `value` in real time. A move that is under way only takes the new goal, and keeps its timing.
    virtual std::shared_ptr<platform::ClockTween> updateProgress(double value, double duration = 0, double delay = 0,
                                                                 std::string_view transition = "linear") = 0;
};

} // namespace morvik
