#pragma once

#include "morvik/display/animation/TweenUtils.h"
#include "platform/core/Callback.h"
#include "platform/display/texture/Texture.h"
#include "platform/kit/core/Control.h"

#include <optional>
#include <variant>
#include <vector>

namespace morvik {

/// Flies display objects across the screen one after another, in real time: a countdown, for instance.
class TweenMessage : public platform::Control {
public:
    /// A texture is shown as an image.
    using Message = std::variant<platform::DisplayObjectPtr, platform::TexturePtr>;
    using DisplayObjects = std::vector<platform::DisplayObjectPtr>;

    // The middles of the stage's edges and its centre, as the stage was when first asked.
    // Those to start from are transparent and those to end at are opaque.
    static TweenInfo fromLeftScreenInfo() { return screenInfo(0, 0.5, 0); }
    static TweenInfo fromRightScreenInfo() { return screenInfo(1, 0.5, 0); }
    static TweenInfo fromTopScreenInfo() { return screenInfo(0.5, 0, 0); }
    static TweenInfo fromBottomScreenInfo() { return screenInfo(0.5, 1, 0); }
    static TweenInfo fromCenterScreenInfo() { return screenInfo(0.5, 0.5, 0); }
    static TweenInfo toLeftScreenInfo() { return screenInfo(0, 0.5, 1); }
    static TweenInfo toRightScreenInfo() { return screenInfo(1, 0.5, 1); }
    static TweenInfo toTopScreenInfo() { return screenInfo(0.5, 0, 1); }
    static TweenInfo toBottomScreenInfo() { return screenInfo(0.5, 1, 1); }
    static TweenInfo toCenterScreenInfo() { return screenInfo(0.5, 0.5, 1); }

    /// An empty message is an error.
    explicit TweenMessage(const std::vector<Message>& messages = {});

    /// The number of stored messages: the length of a countdown at one a second.
    unsigned duration() const { return static_cast<unsigned>(_messages.size()); }

    /// Puts every stored message's pivot at a fraction of its bounds; by default in their middle.
    void alignChildrenPivots(double fractionX = 0.5, double fractionY = 0.5);

    /// Plays the stored messages, for `duration` seconds each. `reverse` turns their order round for good.
    ClockTweens show(double duration, double delayRemove = 0, platform::Callback<void()> onCompleteFunc = {},
                     double delayComplete = 0, bool reverse = false);

    /// Each object is removed `delayRemove` seconds after it arrives; with not-a-number it stays. `onCompleteFunc`
    /// runs `delayComplete` seconds after the last removal, a delay that is not a number counting as 0.
    ClockTweens showCustom(const DisplayObjects& objects, double duration, double delayRemove = 0,
                           platform::Callback<void()> onCompleteFunc = {}, double delayComplete = 0);

    /// Has each object removed when its tween completes, or gives the tweens `progress` instead.
    void removeMessages(const DisplayObjects& objects, const ClockTweens& tweens, double delayRemove = 0,
                        const std::optional<TweenProgress>& progress = {});

    void dispose() override;

    /// At first true only for a control that stores no messages, since stored ones can be played again.
    bool disposeOnRemoved;
    TweenInfo fromTweenInfo = fromTopScreenInfo();
    TweenInfo toTweenInfo = toCenterScreenInfo();

protected:
    virtual void removeMessage(platform::DisplayObject& object);

private:
    static TweenInfo screenInfo(double fractionX, double fractionY, double alpha);

    DisplayObjects _messages;
    double _delayRemove = 0;
};

} // namespace morvik
