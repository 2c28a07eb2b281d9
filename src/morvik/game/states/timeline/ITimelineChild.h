#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace morvik {

/// What a `StateTimeline` holds: something that can be shown at any time of its own, in either direction.
class ITimelineChild : public virtual platform::Object {
public:
    virtual double delay() const = 0;
    virtual double totalDuration() const = 0;

    /// Shows the child `time` seconds after its start; a negative time is before it.
    virtual void renderAt(double time, bool suppressEvents) = 0;
};

using TimelineChildren = std::vector<std::shared_ptr<ITimelineChild>>;

} // namespace morvik
