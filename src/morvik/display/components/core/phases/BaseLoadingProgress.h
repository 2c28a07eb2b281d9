#pragma once

#include "morvik/display/components/BaseComponent.h"
#include "morvik/display/components/core/phases/ILoadingProgress.h"

#include <algorithm>

namespace morvik {

/// A loading bar that covers the stage. It draws only its background skin: a subclass shows the progress.
///
/// By name, also: value.
class BaseLoadingProgress : public BaseComponent, public virtual ILoadingProgress {
public:
    explicit BaseLoadingProgress(double value = 0, double minimum = 0, double maximum = 100);

    double value() const override { return _value; }
    /// Kept from falling below the minimum, but free to pass the maximum.
    void setValue(double value) override { _value = std::max(minimum(), value); }
    double minimum() const override { return std::min(_minimum, _maximum); }
    void setMinimum(double minimum) override { _minimum = std::max(0.0, minimum); }
    double maximum() const override { return _maximum; }
    void setMaximum(double maximum) override { _maximum = maximum; }
    bool isCompleted() const override { return value() >= maximum(); }

    std::shared_ptr<platform::ClockTween> updateProgress(double value, double duration = 0, double delay = 0,
                                                         std::string_view transition = "linear") override;

    platform::Property property(std::string_view name) override;

protected:
    void draw() override;

private:
    std::shared_ptr<platform::ClockTween> _lastTween;
    double _value = 0;
    double _minimum = 0;
    double _maximum;
};

} // namespace morvik
