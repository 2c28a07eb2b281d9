#pragma once

#include "morvik/game/states/timeline/ITimelineChild.h"
#include "platform/core/Callback.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morvik {

/// Seconds from the start, or a text: "+=1" and "-=1" from the end, "label", "label+=1". An unknown label is
/// created at the end.
using TimelinePosition = std::variant<double, std::string>;

/// How children that are added together line up: each after its own delay, all at once, or one after another.
enum class TimelineAlign { Normal, Start, Sequence };

/// A timeline with a playhead, which can be paused, reversed and moved. Unless it is paused or nested in another,
/// it plays on the tween library's clock as soon as it holds something.
class StateTimeline : public ITimelineChild {
public:
    using Callback = platform::Callback<void()>;

    static constexpr const char* AT_END = "+=0";

    /// Free for the timeline's user.
    std::shared_ptr<const void> data;
    /// Whether children are dropped once the playhead has passed them.
    bool autoRemoveChildren = false;
    /// Whether a nested timeline whose progress is set is moved along this one, so that it plays on from there.
    bool smoothChildTiming = false;

    /// The events are "onStart", "onUpdate", "onComplete" and "onReverseComplete".
    void setEventCallback(std::string_view type, Callback callback);

    StateTimeline& add(const TimelineChildren& children, const TimelinePosition& position = AT_END,
                       TimelineAlign align = TimelineAlign::Normal, double stagger = 0);
    StateTimeline& add(std::shared_ptr<ITimelineChild> child, const TimelinePosition& position = AT_END);
    StateTimeline& add(Callback callback, const TimelinePosition& position = AT_END);
    StateTimeline& add(std::string label, const TimelinePosition& position = AT_END);
    /// A number counts from the end.
    StateTimeline& appendMultiple(const TimelineChildren& tweens, const TimelinePosition& offsetOrLabel = 0.0,
                                  TimelineAlign align = TimelineAlign::Normal, double stagger = 0);
    StateTimeline& set(platform::Object& target, platform::TweenValues values,
                       const TimelinePosition& position = AT_END);

    /// Removes the children and the labels, and rewinds.
    void clear();
    /// Clears the timeline, and it never plays again.
    void kill();

    double delay() const override { return _delay; }
    /// Holds the playhead back for that long, from now.
    void setDelay(double delay) { _delay = _remainingDelay = delay; }
    bool isPaused() const { return _isPaused; }
    void setPaused(bool isPaused);
    bool isReversed() const { return _isReversed; }
    void play();
    void reverse();

    double time() const { return _time; }
    double totalDuration() const override;
    double progress() const { return _time / totalDuration(); }
    void setProgress(double progress, bool suppressEvents = false);

    void renderAt(double time, bool suppressEvents) override;

private:
    struct Entry {
        std::shared_ptr<ITimelineChild> child;
        double start;

        double end() const { return start + child->totalDuration(); }
    };

    double resolve(const TimelinePosition& position);
    void insert(std::shared_ptr<ITimelineChild> child, double start);
    void alignChild(const StateTimeline& child);
    void renderChildren(double time, bool isBackwards, bool suppressEvents);
    void removeFinishedChildren();
    void notify(std::string_view type) const;
    void refreshTicker();
    void tick();

    std::vector<Entry> _entries; // by start
    std::map<std::string, double, std::less<>> _labels;
    std::map<std::string, Callback, std::less<>> _callbacks;
    platform::Ref<StateTimeline> _parent;
    platform::TweenPtr _ticker; // an endless tween, alive while the playhead has somewhere to go
    double _lastTickTime = 0;
    double _time = 0;
    double _removedEnd = 0; // the duration stays when finished children are removed
    double _delay = 0;
    double _remainingDelay = 0;
    unsigned _clearCount = 0; // tells a rendering that a callback has cleared the timeline under it
    bool _hasRendered = false;
    bool _isPaused = false;
    bool _isReversed = false;
    bool _isKilled = false;
};

} // namespace morvik
