#pragma once

#include "platform/core/Number.h"
#include "platform/core/Ref.h"

#include <limits>
#include <memory>

namespace platform {
class DisplayObject;
class RootClip;
} // namespace platform

namespace morvik {

/// A phase of the start. It shows something on the root clip, and then hands the clip on to the next phase,
/// which it keeps.
class BaseFrame : public virtual platform::Object {
public:
    // What a hand-off does to the root clip's timeline. Any number from 0 up is the frame to go to.
    static constexpr int NEXT_FRAME = -1;
    static constexpr int NEVER_ADVANCE = std::numeric_limits<int>::max();

    /// What is not given is not-a-number. The object's size is that before scaling, by default its current size.
    struct Fit {
        double objectWidth = platform::NOT_A_NUMBER;
        double objectHeight = platform::NOT_A_NUMBER;
        double minWidth = platform::NOT_A_NUMBER;
        double minHeight = platform::NOT_A_NUMBER;
        double maxWidth = platform::NOT_A_NUMBER;
        double maxHeight = platform::NOT_A_NUMBER;
    };

    explicit BaseFrame(platform::RootClip& rootClip, int nextFrameNo = NEXT_FRAME);

    // Placement on the native stage. `size` is the object's size before scaling, by default its current size.
    static void alignLeft(platform::DisplayObject& object, double size = platform::NOT_A_NUMBER, double offset = 0);
    static void alignRight(platform::DisplayObject& object, double size = platform::NOT_A_NUMBER, double offset = 0);
    static void alignCenter(platform::DisplayObject& object, double size = platform::NOT_A_NUMBER, double offset = 0);
    static void alignTop(platform::DisplayObject& object, double size = platform::NOT_A_NUMBER, double offset = 0);
    static void alignBottom(platform::DisplayObject& object, double size = platform::NOT_A_NUMBER, double offset = 0);
    static void alignMiddle(platform::DisplayObject& object, double size = platform::NOT_A_NUMBER, double offset = 0);

    /// Scales the object uniformly to fit the minimum box, and then the maximum box if it exceeds that.
    static void fitScreen(platform::DisplayObject& object, const Fit& fit);

protected:
    static double sWidth();
    static double sHeight();

    /// Puts the object `width` short of the stage's right edge; by default its own width.
    static void alignHorizontal(platform::DisplayObject& object, double width, double offsetX);
    static void alignVertical(platform::DisplayObject& object, double height, double offsetY);

    /// The hand-off: moves the root clip's timeline, empties the clip and constructs the next phase.
    virtual void nextFrameHandler();
    /// The next phase. Every phase that hands off overrides this.
    virtual std::shared_ptr<platform::Object> loadMain();

    platform::RootClip& rootClip() const;
    bool neverAdvances() const { return _nextFrameNo == NEVER_ADVANCE; }

private:
    platform::Ref<platform::RootClip> _rootClip;
    int _nextFrameNo;
    std::shared_ptr<platform::Object> _main;
};

} // namespace morvik
