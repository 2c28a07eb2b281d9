#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Ref.h"
#include "platform/display/animation/IAnimatable.h"

#include <memory>
#include <vector>

namespace platform {

class DelayedCall;

/// Advances animations, other clocks among them, in the order they were added. An animation added
/// during an advance starts with the next one; one that throws does not hold up the others.
class AnimationClock : public IAnimatable {
public:
    /// Owns `animation` until it has finished or is removed. Adding it again does nothing.
    virtual void add(std::shared_ptr<IAnimatable> animation);
    /// As `add`, for an animation that has another owner, such as a clip or a child clock: it leaves when it is gone.
    void attach(IAnimatable& animation);

    void remove(const IAnimatable* animation);
    bool contains(const IAnimatable* animation) const;
    /// Removes everything.
    void purge();

    /// Calls `function` after `delay` seconds. Wrap a function that uses an object in `guarded`.
    std::shared_ptr<DelayedCall> delayCall(Callback<void()> function, double delay);

    /// The seconds that this clock has been advanced by.
    double elapsedTime() const { return _elapsedTime; }

    void advanceTime(double seconds) override;

private:
    struct Entry {
        Ref<IAnimatable> animation;
        std::shared_ptr<IAnimatable> ownership;
    };

    template <class Predicate>
    void removeIf(Predicate matches);
    void advanceEntry(std::size_t index, double seconds);

    std::vector<Entry> _entries; // a removed one is emptied, and swept out after the outermost advance
    double _elapsedTime = 0;
    int _advances = 0; // under way: an animation may advance its own clock
};

/// The display engine's clock, which keeps real time.
AnimationClock& mainClock();

} // namespace platform
