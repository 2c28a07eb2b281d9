#pragma once

#include "morvik/game/states/timeline/ITimelineChild.h"
#include "platform/tween/Tween.h"

#include <optional>
#include <vector>

namespace morvik {

/// A tween that does not play by itself: a timeline shows it. It reads its start values when it is first reached.
class TimelineTween : public ITimelineChild {
public:
    /// An error when the target lacks one of the properties.
    TimelineTween(platform::Object& target, double duration, platform::TweenValues values,
                  platform::TweenOptions options = {});

    /// None once it is gone; the tween then does nothing.
    platform::Object* target() const { return _target.get(); }
    double duration() const { return _duration; }
    const platform::TweenValues& values() const { return _values; }
    const platform::TweenOptions& options() const { return _options; }

    double delay() const override { return _options.delay; }
    double totalDuration() const override;
    void renderAt(double time, bool suppressEvents) override;

private:
    double progressAt(double time) const;
    void show(double progress);

    platform::Ref<platform::Object> _target;
    double _duration;
    platform::TweenValues _values;
    platform::TweenOptions _options;
    std::vector<platform::PropertyTrack> _tracks;
    std::optional<double> _shownTime; // none before the start
};

} // namespace morvik
