/*
 * Shows a value by clipping the foreground picture at the end of the last lit segment. The
 * proportions are turned into running fractions of the picture, the scale's step picks one of
 * them, and the clip follows. A change of the scale's value calls drawForeSkin, and so does every
 * draw, since the clip depends on the size too. Touches on the background go back into the scale
 * through setValue.
 */
#include "morvik/display/components/core/bars/ScaleBar.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/theme/DefaultTheme.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace morvik {
namespace {

constexpr double TOUCH_CATCHER_ALPHA = 0.001;

std::shared_ptr<ScaleBar> createStarBar(StarBarOptions options, double value, const std::vector<double>& proportions,
                                        const std::string& picture) {
    auto bar = platform::create<ScaleBar>(options.value.value_or(value), options.measurementUnit,
                                          options.proportions.empty() ? proportions : options.proportions,
                                          options.fore ? options.fore : DefaultTheme::uiTexture(picture + " top"),
                                          options.back ? options.back : DefaultTheme::uiTexture(picture + " bottom"));
    bar->setSize(options.width, options.height);
    return bar;
}

} // namespace

std::shared_ptr<ScaleBar> ScaleBar::create5StarsBar(StarBarOptions options) {
    // With the default unit of 0.5, ten segments give a maximum of 5, so 2.5 lights five of them.
    return createStarBar(std::move(options), 2.5, std::vector(10, 0.1), "rating/5 stars");
}

std::shared_ptr<ScaleBar> ScaleBar::create3StarsBar(StarBarOptions options) {
    // The six widths add up to 278. At 1.5, three segments are lit: (43 + 43 + 53) / 278 = 0.5 of
    // the picture.
    return createStarBar(std::move(options), 1.5, {43, 43, 53, 53, 43, 43}, "rating/3 stars");
}

ScaleBar::ScaleBar(double value, double measurementUnit, const std::vector<double>& proportions,
                   platform::TexturePtr fore, platform::TexturePtr back)
    : _scale(0, 0, 0, measurementUnit) {
    if (back) {
        BaseSheet::setBackgroundSkin(GUIUtil::createImageLoader(std::move(back), false));
    }
    BaseSheet::setForegroundSkin(GUIUtil::createImageLoader(std::move(fore), false));
    autoFillBackgroundSkin = true;
    autoFillForegroundSkin = true;
    // The maximum has to be set before the value, which would otherwise be clamped to a maximum of
    // 0. The callback comes last, so neither call draws yet.
    setProportions(proportions);
    setValue(value);
    _scale.onChangeValueFunc = [this] { drawForeSkin(); };
}

void ScaleBar::setHasInteraction(bool hasInteraction) {
    // Leaving when nothing changes keeps the listener from being added twice.
    if (std::exchange(_hasInteraction, hasInteraction) == hasInteraction) {
        return;
    }
    // The lit picture is clipped, so it is the background that takes the touches.
    if (!backgroundSkin()) {
        // The quad stays as the background when interaction is turned off again.
        setBackgroundSkin(GUIUtil::createQuad(platform::BLACK, TOUCH_CATCHER_ALPHA));
    }
    setTouchable(hasInteraction);
    backgroundSkin()->setTouchable(hasInteraction);
    if (hasInteraction) {
        backgroundSkin()->addEventListener(platform::TouchEvent::TOUCH, this, &ScaleBar::touchHandler);
    } else {
        backgroundSkin()->removeEventListener(platform::TouchEvent::TOUCH, this, &ScaleBar::touchHandler);
    }
}

platform::Property ScaleBar::property(std::string_view name) {
    using Entry = platform::PropertyEntry<ScaleBar>;
    static constexpr std::array TABLE{Entry::of<&ScaleBar::value, &ScaleBar::setValue>("value")};
    const platform::Property own = platform::Property::find(TABLE, *this, name);
    return own ? own : BaseSheet::property(name);
}

// The skins are stretched first, because the clip is worked out from the picture's new size.
void ScaleBar::draw() {
    BaseSheet::draw();
    drawForeSkin();
}

void ScaleBar::setProportions(const std::vector<double>& widths) {
    // The leading 0 is for step 0, so there is one entry more than there are segments: widths 1,
    // 1, 2 become 0, 0.25, 0.5, 1.
    _proportions = {0};
    std::partial_sum(widths.begin(), widths.end(), std::back_inserter(_proportions));
    // With no widths, or only zeros, the sums stay as they are, which avoids dividing by 0.
    if (const double total = _proportions.back(); total > 0) {
        for (double& proportion : _proportions) {
            proportion /= total;
        }
    }
    _scale.setMaximum(static_cast<double>(widths.size()) * measurementUnit());
}

void ScaleBar::drawForeSkin() {
    auto* picture = dynamic_cast<platform::ImageLoader*>(foregroundSkin().get());
    if (!picture || !picture->texture()) {
        return;
    }
    // The loader fits the texture and centres it.
    const platform::Texture& texture = *picture->texture();
    // A 100 by 20 texture in a 300 by 40 bar is scaled by min(3, 2) = 2 and drawn 200 wide, which
    // leaves a margin of 50 on each side. Half lit, the clip is 50 + 200 * 0.5 = 150 wide.
    const double drawnWidth =
        std::min(picture->width() / texture.width(), picture->height() / texture.height()) * texture.width();
    const double margin = (width() - drawnWidth) / 2;
    const double lit = _proportions[std::min(static_cast<std::size_t>(step()), _proportions.size() - 1)];
    picture->setClipRect(platform::Rectangle{0, 0, margin + drawnWidth * lit, height()});
}

// On a 200 wide bar with a maximum of 5 and units of 0.5, a touch at 100 gives 2.5 + 0.5 = 3,
// which lights the sixth segment, from 100 to 120. At the right end the extra unit is clamped
// away.
void ScaleBar::touchHandler(platform::TouchEvent& event) {
    const platform::Touch* touch = event.touch(*this);
    if (width() == 0 || !touch || touch->phase == platform::TouchPhase::Hover ||
        touch->phase == platform::TouchPhase::Stationary) {
        return;
    }
    // One unit more, so that the segment under the finger is lit.
    setValue(touch->location(*this).x / width() * maximum() + measurementUnit());
    // Sent for each touch handled, even when the value stays the same; calling setValue from code
    // does not send it.
    dispatchEventWith(platform::Event::CHANGE);
}

} // namespace morvik
