#pragma once

#include "platform/tween/Tween.h"

#include <span>
#include <vector>

namespace platform {

/// Groups the tweens of one action, so that they play in sequence and can be ended together. A timeline always
/// plays: what is appended to an idle one starts now. Its tweens play on when the timeline itself is dropped.
class Timeline {
public:
    /// Moves freshly made tweens to the end of the timeline. They start together there, each after its own delay.
    void append(std::span<const TweenPtr> tweens);
    void append(std::initializer_list<TweenPtr> tweens) { append(std::span(tweens.begin(), tweens.size())); }
    void append(const TweenPtr& tween) { append({tween}); }

    /// Takes a tween in without moving it.
    void add(TweenPtr tween);

    /// Stops the timeline and empties it: every tween is killed where it is.
    void clear();

    /// Whether any tween is running or waiting.
    bool isActive() const;

private:
    std::vector<TweenPtr> _tweens;
};

} // namespace platform
