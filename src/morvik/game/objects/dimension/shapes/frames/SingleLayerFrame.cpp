/*
 * Poses one image layer against a stored start pose and hides it while it has no texture. The
 * relative calls add their offsets to the start pose and pass the sums to the absolute ones, which
 * write to the image. The visibility asked for is kept apart from the one shown, so that a spell
 * without a texture does not lose it.
 */
#include "morvik/game/objects/dimension/shapes/frames/SingleLayerFrame.h"

#include "morvik/game/objects/dimension/shapes/AlphaCaps.h"

#include <algorithm>
#include <array>
#include <utility>

namespace morvik {

// The base takes its texture from `setting` before the member moves the pointer away, so `setting`
// must not be null. reset() comes last because it reads both _setting and _start.
SingleLayerFrame::SingleLayerFrame(FrameParserPtr setting, double startX, double startY, double /*startZ*/,
                                   double startRotation, double startScaleX, double startScaleY)
    : Image(setting->emptyTexture()),
      _setting(std::move(setting)), _start{startX, startY, startRotation, startScaleX, startScaleY} {
    setTouchable(false);
    reset();
}

// Only stores the pose: the layer moves at the next reset() or relative call.
void SingleLayerFrame::setStartCoordination(double startX, double startY, double /*startZ*/, double startRotation,
                                            double startScaleX, double startScaleY) {
    _start = {startX, startY, startRotation, startScaleX, startScaleY};
}

void SingleLayerFrame::reset() {
    _setting->setPivot(*this);
    setRelativeCoordination();
    setRelativeScale();
    setAlpha(MAX_LAYER_ALPHA);
}

void SingleLayerFrame::setVisible(bool isVisible) {
    _savedVisibility = isVisible;
    Image::setVisible(isVisible);
}

void SingleLayerFrame::setTexture(platform::TexturePtr texture, double alpha, std::optional<platform::Color> color) {
    // Read before the texture changes, because only a switch between empty and real touches the
    // visibility. A visible layer that loses its texture saves true and hides, and the next real
    // texture shows it again. If setVisible(false) came in between, it stays hidden.
    const bool wasEmpty = isEmptyTexture();
    Image::setTexture(texture ? std::move(texture) : platform::TexturePtr(_setting->emptyTexture()));
    if (isEmptyTexture() && !wasEmpty) {
        // Hiding goes through Image, since the layer's own setVisible() would overwrite the value
        // just saved.
        _savedVisibility = isVisible();
        Image::setVisible(false);
    } else if (wasEmpty && !isEmptyTexture()) {
        Image::setVisible(_savedVisibility);
    }

    if (platform::isGiven(alpha)) {
        setAlpha(std::min(alpha, MAX_LAYER_ALPHA));
    }
    if (color) {
        setColor(*color);
    }
}

// Offsets count from the start pose, not from the current one, so repeated calls do not add up:
// with a start x of 10, an offset of 3 gives 13 each time.
void SingleLayerFrame::setRelativeCoordination(double offsetX, double offsetY, double offsetZ, double offsetRotation) {
    setAbsoluteCoordination(_start.x + offsetX, _start.y + offsetY, offsetZ, _start.rotation + offsetRotation);
}

void SingleLayerFrame::setAbsoluteCoordination(double x, double y, double /*z*/, double rotation) {
    setAbsoluteCoordinationWith({x, y}, rotation);
}

void SingleLayerFrame::setAbsoluteCoordinationWith(platform::Point point, double rotation) {
    setPosition(point.x, point.y);
    setRotation(rotation);
}

// The offset is added, not multiplied: a start scale of 1 and an offset of 0.5 give 1.5.
void SingleLayerFrame::setRelativeScale(double offsetScaleX, double offsetScaleY) {
    setAbsoluteScale(_start.scaleX + offsetScaleX, _start.scaleY + offsetScaleY);
}

void SingleLayerFrame::setAbsoluteScale(double scaleX, double scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

LayerPtr SingleLayerFrame::clone(LayerPtr frame) const {
    if (!frame) {
        frame = platform::create<SingleLayerFrame>(_setting);
    }
    frame->Image::setTexture(texture());
    frame->setVisible(isVisible());
    frame->setPivot(pivotX(), pivotY());
    frame->setAbsoluteCoordinationWith({x(), y()}, rotation());
    frame->setAbsoluteScale(scaleX(), scaleY());
    frame->setAlpha(alpha());
    return frame;
}

platform::Property SingleLayerFrame::property(std::string_view name) {
    using Self = SingleLayerFrame;
    using Entry = platform::PropertyEntry<Self>;
    static constexpr std::array TABLE{
        Entry::of<&Self::offsetX, &Self::setOffsetX>("offsetX"),
        Entry::of<&Self::offsetY, &Self::setOffsetY>("offsetY"),
    };
    // The layer's own names win over those of Image.
    const platform::Property own = platform::Property::find(TABLE, *this, name);
    return own ? own : Image::property(name);
}

} // namespace morvik
