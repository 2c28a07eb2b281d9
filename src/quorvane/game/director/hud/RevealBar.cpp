/*
 * Sweeps a bar open from its centre, hides it when the sweep ends, and fades a text in meanwhile.
 * With no delay the bar runs from 0 to 0.25 seconds and the text from 0.15 to 0.25, so both finish
 * together.
 */
#include "quorvane/game/director/hud/RevealBar.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/game/planes/InterfacePlane.h"
#include "platform/tween/Tween.h"

namespace quorvane {

namespace {

constexpr double BAR_MARGIN = 0.1;
constexpr double SWEEP_DURATION = 0.25;
constexpr double TEXT_LAG = 0.15;
constexpr double TEXT_FADE_DURATION = 0.1;

} // namespace

RevealBar::RevealBar(morvik::InterfacePlane& plane, const morvik::RegionNames& place)
    : _bar(plane.addGUIChild(morvik::GUIUtil::createQuad(platform::WHITE, 0), place)) {
    morvik::GUIDesigner::setRatio(*_bar, BAR_MARGIN, 1 - BAR_MARGIN);
    // The centre is read before the pivot moves there, and then serves as the position, so the bar
    // stays in place.
    const platform::Point center = _bar->bounds().center();
    _bar->alignPivot();
    _bar->setPosition(center.x, center.y);
    _bar->setVisible(false);
    // Read after setRatio, which may have changed the scale; every sweep ends at this width.
    _fullScale = _bar->scaleX();
}

void RevealBar::reveal(platform::DisplayObject& text, double delay) {
    _bar->setVisible(true);
    platform::Tween::fromTo(*_bar, SWEEP_DURATION, {{"alpha", 0}, {"scaleX", 0}},
                            {{"alpha", 1}, {"scaleX", _fullScale}},
                            {.delay = delay, .onComplete = [this] { _bar->setVisible(false); }});
    text.setVisible(true);
    platform::Tween::fromTo(text, TEXT_FADE_DURATION, {{"alpha", 0}}, {{"alpha", 1}}, {.delay = delay + TEXT_LAG});
}

} // namespace quorvane
