#pragma once

#include "platform/core/Color.h"
#include "platform/display/tree/DisplayObject.h"
#include "platform/tween/Timeline.h"

namespace morvik {

class IBaseScreen;
class TweenDummy;

/// How an image blinks.
struct Blink {
    /// Fades back in, where otherwise it would jump back.
    bool isReversed = true;
    /// Of one whole blink.
    double duration = 1;
    double fromAlpha = 0.99;
    double toAlpha = 0.25;
};

/// Screen effects. They are `Tween`s, so during a game they pause with it and follow its time scale.
class GfxUtils {
public:
    GfxUtils() = delete;

    /// Shows `object` over the screen and takes it off again when it has faded. A second flash of the same
    /// object takes over from the first.
    static void flashScreenWith(IBaseScreen& screen, const platform::DisplayObjectPtr& object, double duration = 0.3,
                                double fromAlpha = 0.7, double toAlpha = 0);
    static void flashScreen(IBaseScreen& screen, platform::Color fromColor = 0xFF0000, double duration = 0.3,
                            double fromAlpha = 0.7, double toAlpha = 0);

    // Both blink at least once, and leave the object at the alpha that it has now.
    static platform::Timeline& flashImage(platform::Timeline& timeline, platform::DisplayObject& object, double repeat,
                                          const Blink& blink = {});
    static platform::Timeline flashImage(platform::DisplayObject& object, double repeat, const Blink& blink = {});
    static platform::TweenPtr flashImageRepeating(platform::DisplayObject& object, int repeat, const Blink& blink = {});

    /// Jerks the pivot by the forces, `repeat` times but at least once, and leaves it at the origin.
    /// The shake waits for what `timeline` holds; without one it starts now.
    static void shakeDisplayObject(platform::Timeline* timeline, platform::DisplayObject& object, int repeat,
                                   double maxHorizontalForce = 0, double maxVerticalForce = 0);

    /// `vars` are further properties of the dummy to tween alongside, such as its alpha. The channels of `toColor`
    /// are added to them as "red", "green" and "blue", so a caller's map holds them afterwards.
    static platform::TweenPtr tweenColor(TweenDummy& dummy, double duration, platform::Color toColor,
                                         platform::TweenValues& vars, platform::TweenOptions options = {});
    static platform::TweenPtr tweenColor(TweenDummy& dummy, double duration, platform::Color toColor = platform::WHITE,
                                         platform::TweenValues&& vars = {}, platform::TweenOptions options = {});

    /// Each channel is drawn from that of the lesser colour up to, but without, that of the greater.
    static platform::Color getRandomColor(platform::Color lowerColor = platform::BLACK,
                                          platform::Color upperColor = platform::WHITE);
    static platform::Color getRandomMonoColor(int lowerGrey = 0, int upperGrey = 255);
};

} // namespace morvik
