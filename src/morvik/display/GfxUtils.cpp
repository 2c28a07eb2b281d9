/*
 * Runs short tween effects on display objects and picks random colours. `flashScreen` only builds
 * a quad the size of the stage and leaves the fade and the removal to `flashScreenWith`, while one
 * `flashImage` overload fills a fresh timeline through the other. The effects read the object's
 * present alpha or pivot when they are called, not when the tween plays, so a call made during
 * another effect takes the value of that moment as its starting or resting one. Targets are held
 * by reference or plain pointer and must outlive their tweens.
 */
#include "morvik/display/GfxUtils.h"

#include "morvik/display/animation/TweenDummy.h"
#include "morvik/display/screens/IBaseScreen.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/tree/Quad.h"
#include "platform/host/Host.h"

#include <algorithm>
#include <vector>

namespace morvik {
namespace {

constexpr double SHAKE_STEP = 0.1; // seconds

// The span may be negative, and the result still lies between the two bounds. With a random
// fraction of 0.5, bounds of 0 and 255 give 0 + 127, and bounds of 255 and 0 give 255 - 127 = 128.
int randomChannel(int lower, int upper) {
    return lower + platform::toInt32((upper - lower) * platform::randomNumber());
}

} // namespace

void GfxUtils::flashScreenWith(IBaseScreen& screen, const platform::DisplayObjectPtr& object, double duration,
                               double fromAlpha, double toAlpha) {
    // The overlay covers what lies beneath it, so it must not catch the touches meant for the
    // screen.
    object->setTouchable(false);
    screen.addPopUp(object, false);
    // A tween without a duration starts at once, so it takes the alpha over now from the tween of an earlier flash,
    // which dies with its removal. The fade itself would take it over only at its first step, when the earlier one
    // may already have completed in that step and taken the object off the stage.
    platform::Tween::to(*object, 0, {{"alpha", fromAlpha}});
    platform::Tween::fromTo(*object, duration, {{"alpha", fromAlpha}}, {{"alpha", toAlpha}},
                            {.onComplete = [target = object.get()] { target->removeFromParent(); }});
}

void GfxUtils::flashScreen(IBaseScreen& screen, platform::Color fromColor, double duration, double fromAlpha,
                           double toAlpha) {
    const platform::Stage& stage = platform::currentStage();
    // The stage is measured once, at the time of the call.
    flashScreenWith(screen, platform::create<platform::Quad>(stage.stageWidth(), stage.stageHeight(), fromColor),
                    duration, fromAlpha, toAlpha);
}

platform::Timeline& GfxUtils::flashImage(platform::Timeline& timeline, platform::DisplayObject& object, double repeat,
                                         const Blink& blink) {
    // The alpha is saved now, before any tween changes it, because the closing tweens must bring
    // back this value.
    const platform::TweenValues rest{{"alpha", object.alpha()}};
    const platform::TweenValues bright{{"alpha", blink.fromAlpha}};
    const platform::TweenValues faded{{"alpha", blink.toAlpha}};
    // A reversed blink fades out and back within one `duration`, so each half takes half of it.
    const double step = blink.isReversed ? blink.duration / 2 : blink.duration;

    std::vector<platform::TweenPtr> tweens;
    double time = 0;
    // The count loses its fraction and is at least 1: a `repeat` of 2.7 gives two blinks, and 0
    // gives one.
    for (int blinksLeft = std::max(1, platform::toInt32(repeat)); blinksLeft > 0; --blinksLeft) {
        if (blink.isReversed) {
            tweens.push_back(platform::Tween::fromTo(object, step, bright, faded, {.delay = time}));
            time += step;
            tweens.push_back(platform::Tween::to(object, step, bright, {.delay = time}));
        } else {
            tweens.push_back(platform::Tween::to(object, step, faded, {.delay = time}));
        }
        time += step;
        // A blink that does not reverse ends faded, so the alpha is reset after each one, which
        // also gives the next fade its start. Reversed blinks end bright and need the reset only
        // after the last. With two reversed blinks of 1 second, fades start at 0, 0.5, 1 and 1.5,
        // and the reset comes at 2.
        if (!blink.isReversed || blinksLeft == 1) {
            tweens.push_back(platform::Tween::to(object, 0, rest, {.delay = time}));
        }
    }
    timeline.append(tweens);
    return timeline;
}

platform::Timeline GfxUtils::flashImage(platform::DisplayObject& object, double repeat, const Blink& blink) {
    platform::Timeline timeline;
    flashImage(timeline, object, repeat, blink);
    return timeline;
}

platform::TweenPtr GfxUtils::flashImageRepeating(platform::DisplayObject& object, int repeat, const Blink& blink) {
    const int playsPerBlink = blink.isReversed ? 2 : 1;
    const auto restoreAlpha = [&object, alpha = object.alpha()] { object.setAlpha(alpha); };
    // A single tween plays all the blinks. The first play is not counted as a repeat, hence the
    // minus one: three reversed blinks are six plays, so `repeat` is 5. The saved alpha is
    // restored only on completion, so a tween that is stopped early leaves the object partly
    // faded.
    return platform::Tween::fromTo(
        object, blink.duration / playsPerBlink, {{"alpha", blink.fromAlpha}}, {{"alpha", blink.toAlpha}},
        {.repeat = std::max(1, repeat) * playsPerBlink - 1, .yoyo = blink.isReversed, .onComplete = restoreAlpha});
}

void GfxUtils::shakeDisplayObject(platform::Timeline* timeline, platform::DisplayObject& object, int repeat,
                                  double maxHorizontalForce, double maxVerticalForce) {
    const int jerks = std::max(1, repeat);
    const platform::Ease ease = platform::Ease::expoInOut();
    const platform::TweenValues now{{"pivotX", object.pivotX()}, {"pivotY", object.pivotY()}};
    const platform::TweenValues pushed{{"pivotX", object.pivotX() + maxHorizontalForce},
                                       {"pivotY", object.pivotY() + maxVerticalForce}};
    // Each jerk runs from the present pivot to the pushed one, and the next starts again from the
    // present pivot.
    const auto shake = platform::Tween::fromTo(object, SHAKE_STEP, now, pushed,
                                               {.ease = ease, .delay = SHAKE_STEP, .repeat = jerks - 1});
    // Settling starts just as the last jerk ends. With three jerks the shake begins at 0.1 seconds
    // and ends at 0.4, which is (3 + 1) * 0.1. The pivot then moves to 0 on both axes, whatever it
    // was before.
    const auto settle = platform::Tween::to(object, SHAKE_STEP, {{"pivotX", 0}, {"pivotY", 0}},
                                            {.ease = ease, .delay = (jerks + 1) * SHAKE_STEP});
    if (timeline) {
        timeline->append({shake, settle});
    }
}

platform::TweenPtr GfxUtils::tweenColor(TweenDummy& dummy, double duration, platform::Color toColor,
                                        platform::TweenValues& vars, platform::TweenOptions options) {
    // The channels are written into the caller's own map, replacing entries of the same names; its
    // other values are tweened along with the colour.
    vars["red"] = platform::redOf(toColor);
    vars["green"] = platform::greenOf(toColor);
    vars["blue"] = platform::blueOf(toColor);
    return platform::Tween::to(dummy, duration, vars, std::move(options));
}

platform::TweenPtr GfxUtils::tweenColor(TweenDummy& dummy, double duration, platform::Color toColor,
                                        platform::TweenValues&& vars, platform::TweenOptions options) {
    // Inside this function `vars` has a name and is therefore an lvalue, so the call picks the
    // overload above and does not recurse.
    return tweenColor(dummy, duration, toColor, vars, std::move(options));
}

platform::Color GfxUtils::getRandomColor(platform::Color lowerColor, platform::Color upperColor) {
    // The colours are ordered as whole numbers, not channel by channel. Between pure green and
    // pure red the green channel therefore runs from 255 down to 0, which `randomChannel` handles.
    const auto [lower, upper] = std::minmax(lowerColor, upperColor);
    const int red = randomChannel(platform::redOf(lower), platform::redOf(upper));
    const int green = randomChannel(platform::greenOf(lower), platform::greenOf(upper));
    const int blue = randomChannel(platform::blueOf(lower), platform::blueOf(upper));
    return platform::makeColor(red, green, blue);
}

platform::Color GfxUtils::getRandomMonoColor(int lowerGrey, int upperGrey) {
    const auto [lower, upper] = std::minmax(lowerGrey, upperGrey);
    // One draw serves all three channels; separate draws would give a tint instead of a grey. The
    // bounds may come in either order.
    const int grey = randomChannel(lower, upper);
    return platform::makeColor(grey, grey, grey);
}

} // namespace morvik
