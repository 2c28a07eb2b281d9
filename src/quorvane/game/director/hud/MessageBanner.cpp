/*
 * Plays a message as two tweens for each text: a slide in from the side that straightens a skew,
 * then a fade once the reading time is over. The line takes the same course as the title, a little
 * later and with the opposite skew. When the title has faded, both texts are hidden.
 */
#include "quorvane/game/director/hud/MessageBanner.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/theme/ThemeSettings.h"
#include "morvik/game/planes/InterfacePlane.h"
#include "platform/core/Callback.h"
#include "platform/display/DisplayEngine.h"
#include "platform/kit/buttons/Button.h"
#include "platform/kit/text/TextRenderer.h"
#include "platform/tween/Tween.h"
#include "quorvane/game/BaseScript.h"

namespace quorvane {

namespace {

constexpr double SLIDE_DURATION = 0.25;
constexpr double READING_TIME = 2;
constexpr double LINE_LAG = 0.15;
constexpr double FADED_ALPHA = 0.0001;

void slideInAndFade(platform::DisplayObject& text, double delay, double skew, platform::Callback<void()> onComplete) {
    text.setVisible(true);
    const double offStage = -platform::currentStage().stageWidth() / 2;
    platform::Tween::fromTo(text, SLIDE_DURATION, {{"pivotX", offStage}, {"alpha", FADED_ALPHA}, {"skewX", skew}},
                            {{"pivotX", 0}, {"scaleY", 1}, {"alpha", 0.999}, {"skewX", 0}},
                            {.ease = platform::Ease::powerIn(3), .delay = delay});
    // This tween is queued together with the slide, so its delay must cover the slide and the
    // reading time as well. With a delay of 0 the fade starts at 0.25 + 2 = 2.25 seconds and ends
    // at 2.5.
    platform::Tween::to(text, SLIDE_DURATION, {{"alpha", FADED_ALPHA}},
                        {.ease = platform::Ease::powerOut(3),
                         .delay = delay + SLIDE_DURATION + READING_TIME,
                         .onComplete = std::move(onComplete)});
}

} // namespace

// The line is a button because that carries a label and an icon in one control.
MessageBanner::MessageBanner(morvik::InterfacePlane& plane)
    : _title(plane.addGUIChild(morvik::GUIUtil::createGUIRenderer(" ", BaseScript::FONTS_COUNTER), "title")),
      _line(morvik::GUIUtil::createGUIButton(nullptr, " ", morvik::ThemeSettings::TRANSPARENT_SKIN)) {
    _line->addStyleName(BaseScript::FONTS_MSG);
    _line->setIconPosition(platform::Side::Right);
    plane.addGUIChild(_line, "msg");
    hide();
}

void MessageBanner::show(std::string_view title, std::string_view line, platform::DisplayObjectPtr icon, double delay) {
    _title->setText(title);
    _line->setLabel(line);
    _line->setDefaultIcon(std::move(icon));
    // Only the title's course has a callback, and it hides the line as well.
    slideInAndFade(*_title, delay, 1, [this] { hide(); });
    slideInAndFade(*_line, delay + LINE_LAG, -1, {});
}

void MessageBanner::hide() {
    _title->setVisible(false);
    _line->setVisible(false);
}

} // namespace quorvane
