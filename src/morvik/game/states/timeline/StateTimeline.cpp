/*
 * Plays children along a shared playhead, on a ticker of its own or under a parent timeline.
 * Adding resolves a position to a start time and keeps the entries sorted by it; `renderAt` then
 * moves the playhead, passes the children their local times and raises the events. An endless
 * tween calls `tick`, which turns elapsed clock time into the next `renderAt`. A change to the
 * playhead, the children or the flags has to be followed by `refreshTicker`, which starts or stops
 * that tween. Callbacks may clear the timeline during a rendering, and `_clearCount` makes the
 * rendering notice.
 */
#include "morvik/game/states/timeline/StateTimeline.h"

#include "morvik/game/states/timeline/TimelineTween.h"
#include "platform/core/Callback.h"
#include "platform/tween/TweenLibrary.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace morvik {

void StateTimeline::setEventCallback(std::string_view type, Callback callback) {
    _callbacks[std::string(type)] = std::move(callback);
}

StateTimeline& StateTimeline::add(const TimelineChildren& children, const TimelinePosition& position,
                                  TimelineAlign align, double stagger) {
    double cursor = resolve(position);
    for (const auto& child : children) {
        const double start = align == TimelineAlign::Start ? cursor : cursor + child->delay();
        insert(child, start);
        // With `Sequence`, a position of 2 and a stagger of 0.25, a child with delay 0.5 and
        // duration 1 starts at 2.5, and the cursor moves to 3.75 for the next one.
        cursor = (align == TimelineAlign::Sequence ? start + child->totalDuration() : cursor) + stagger;
    }
    refreshTicker();
    return *this;
}

StateTimeline& StateTimeline::add(std::shared_ptr<ITimelineChild> child, const TimelinePosition& position) {
    return add(TimelineChildren{std::move(child)}, position);
}

StateTimeline& StateTimeline::add(Callback callback, const TimelinePosition& position) {
    // The callback becomes the `onComplete` of a zero-length tween, so it runs when the playhead
    // reaches it, and again only after the playhead has gone back before it.
    platform::TweenOptions options{.onComplete = std::move(callback)};
    return add(platform::create<TimelineTween>(*this, 0, platform::TweenValues(), std::move(options)), position);
}

StateTimeline& StateTimeline::add(std::string label, const TimelinePosition& position) {
    _labels.insert_or_assign(std::move(label), resolve(position));
    return *this;
}

StateTimeline& StateTimeline::appendMultiple(const TimelineChildren& tweens, const TimelinePosition& offsetOrLabel,
                                             TimelineAlign align, double stagger) {
    const double* offset = std::get_if<double>(&offsetOrLabel);
    return add(tweens, offset ? totalDuration() + *offset : resolve(offsetOrLabel), align, stagger);
}

StateTimeline& StateTimeline::set(platform::Object& target, platform::TweenValues values,
                                  const TimelinePosition& position) {
    return add(platform::create<TimelineTween>(target, 0, std::move(values)), position);
}

double StateTimeline::resolve(const TimelinePosition& position) {
    if (const double* seconds = std::get_if<double>(&position)) {
        return *seconds;
    }
    const auto& text = std::get<std::string>(position);
    // `npos` is the largest value, so the minimum picks the sign that is present. On a timeline of
    // 4 seconds, "+=1" gives 5, and so does "a+=1" with an unknown label "a", which is stored at
    // 4.
    const std::size_t sign = std::min(text.find("+="), text.find("-="));
    const std::string label = text.substr(0, sign);
    const double origin = label.empty() ? totalDuration() : _labels.try_emplace(label, totalDuration()).first->second;
    if (sign == std::string::npos) {
        return origin;
    }
    const double offset = platform::givenOr(platform::textToNumber(text.substr(sign + 2)), 0);
    return text[sign] == '+' ? origin + offset : origin - offset;
}

void StateTimeline::insert(std::shared_ptr<ITimelineChild> child, double start) {
    if (auto* nested = dynamic_cast<StateTimeline*>(child.get())) {
        // A nested timeline is driven by its parent, so its own ticker has to stop.
        nested->_parent = this;
        nested->refreshTicker();
    }
    // Entries with equal starts keep the order in which they were added.
    const auto later =
        std::find_if(_entries.begin(), _entries.end(), [start](const Entry& entry) { return entry.start > start; });
    _entries.insert(later, {std::move(child), start});
}

void StateTimeline::clear() {
    _entries.clear();
    _labels.clear();
    _time = _removedEnd = 0;
    _hasRendered = false;
    ++_clearCount;
    refreshTicker();
}

void StateTimeline::kill() {
    _isKilled = true;
    clear();
}

void StateTimeline::setPaused(bool isPaused) {
    _isPaused = isPaused;
    refreshTicker();
}

void StateTimeline::play() {
    _isReversed = false;
    setPaused(false);
}

void StateTimeline::reverse() {
    _isReversed = true;
    setPaused(false);
}

double StateTimeline::totalDuration() const {
    double end = _removedEnd;
    for (const Entry& entry : _entries) {
        end = std::max(end, entry.end());
    }
    return end;
}

void StateTimeline::setProgress(double progress, bool suppressEvents) {
    const platform::ReleaseScope scope;
    // The test also turns NaN into 0, and avoids multiplying 0 by an infinite duration.
    renderAt(progress > 0 ? progress * totalDuration() : 0, suppressEvents);
    if (_parent && _parent->smoothChildTiming) {
        _parent->alignChild(*this);
    }
}

void StateTimeline::alignChild(const StateTimeline& child) {
    const auto entry = std::find_if(_entries.begin(), _entries.end(),
                                    [&child](const Entry& own) { return own.child.get() == &child; });
    if (entry != _entries.end()) {
        auto moved = std::move(entry->child);
        _entries.erase(entry);
        // With this playhead at 5 and the child's at 2, the child now starts at 3, so the next
        // rendering continues it from 2.
        insert(std::move(moved), _time - child.time());
        refreshTicker();
    }
}

void StateTimeline::renderAt(double time, bool suppressEvents) {
    const platform::ReleaseScope scope;
    const double end = totalDuration();
    const double before = _time;
    const bool isReached = time >= -platform::TIME_TOLERANCE;
    const double now = time + platform::TIME_TOLERANCE >= end ? end : std::max(time, 0.0);
    // A first rendering at 0 leaves the playhead where it was, but still has to show the children
    // that start there.
    if (std::exchange(_hasRendered, isReached) == isReached && now == before) {
        return;
    }
    _time = now;

    const unsigned clearCount = _clearCount;
    const auto notifyIf = [&](bool happened, std::string_view type) {
        if (happened && !suppressEvents && _clearCount == clearCount) {
            notify(type);
        }
    };
    notifyIf(before == 0 && now > 0, "onStart");
    // Before the start the children get the negative time itself, so that they can return to their
    // start values.
    renderChildren(isReached ? now : time, time < before, suppressEvents);
    notifyIf(true, "onUpdate");
    notifyIf(isReached && now == end, "onComplete");
    notifyIf(before > 0 && now == 0, "onReverseComplete");
    refreshTicker();
}

void StateTimeline::renderChildren(double time, bool isBackwards, bool suppressEvents) {
    const unsigned clearCount = _clearCount;
    std::vector<Entry> entries = _entries; // callbacks may add more
    // Going back, the earliest child is shown last, so its values win where several change the
    // same property.
    if (isBackwards) {
        std::reverse(entries.begin(), entries.end());
    }
    for (const Entry& entry : entries) {
        if (_clearCount != clearCount) {
            return;
        }
        entry.child->renderAt(time - entry.start, suppressEvents);
    }
    if (autoRemoveChildren) {
        removeFinishedChildren();
    }
}

void StateTimeline::removeFinishedChildren() {
    _removedEnd = totalDuration();
    std::erase_if(_entries, [this](const Entry& entry) { return entry.end() <= _time; });
}

void StateTimeline::notify(std::string_view type) const {
    if (const auto found = _callbacks.find(type); found != _callbacks.end()) {
        platform::callIfSet(found->second);
    }
}

void StateTimeline::refreshTicker() {
    // The last case lets zero-length children at 0 be shown, as the duration alone leaves nothing
    // to play.
    const bool hasWayAhead = _isReversed ? _time > 0 : _time < totalDuration() || (!_hasRendered && !_entries.empty());
    const bool shouldTick = hasWayAhead && !_isPaused && !_isKilled && !_parent;
    if (shouldTick == (_ticker && _ticker->isAlive())) {
        return;
    }
    if (shouldTick) {
        _lastTickTime = platform::TweenLibrary::instance().secondsRoot().time();
        _ticker = platform::Tween::to(*this, 1, {}, {.repeat = -1, .onUpdate = [this] { tick(); }});
    } else {
        _ticker->kill();
    }
}

void StateTimeline::tick() {
    const double now = platform::TweenLibrary::instance().secondsRoot().time();
    // With 0.5 of delay left, a tick after 0.2 seconds leaves 0.3 and renders nothing; one after
    // another 0.4 moves the playhead by the surplus 0.1.
    const double passed = now - std::exchange(_lastTickTime, now) - _remainingDelay;
    _remainingDelay = std::max(-passed, 0.0);
    if (passed >= 0) {
        renderAt(_isReversed ? std::max(_time - passed, 0.0) : _time + passed, false);
    }
}

} // namespace morvik
