/*
 * Builds a drawing out of named layers and poses many of them with one call. addLayer() refuses a
 * name that is already in use, and clone() pairs the layers of two frames by name. The static pose
 * calls work on the list they are given, not on the children, while reset() and clone() walk the
 * children and pick out the layers by type.
 */
#include "morvik/game/objects/dimension/shapes/frames/MultiLayerFrame.h"

#include "morvik/game/cycle/Lists.h"
#include "morvik/game/objects/dimension/shapes/AlphaCaps.h"

#include <utility>

namespace morvik {

namespace {

// Default arguments are lost in a call through a method pointer, so the callers pass every
// argument, z included. The arguments are handed on unmoved, so each layer gets the same values.
template <class Method, class... Args>
void applyToLayers(const MultiLayerFrame::Layers& layers, Method method, Args... args) {
    // Placing a layer runs no code of others.
    for (const LayerPtr& layer : layers) {
        if (layer) {
            (*layer.*method)(args...);
        }
    }
}

} // namespace

MultiLayerFrame::MultiLayerFrame(FrameParserPtr setting) : _setting(std::move(setting)) {
    setTouchable(false);
}

void MultiLayerFrame::addNamedChild(std::string name, const platform::DisplayObjectPtr& child) {
    // Tested before the child is touched, so a refused child keeps its old name.
    if (childByName(name)) {
        throw platform::Error("Layer already exist.");
    }
    child->setName(std::move(name));
    addChild(child);
}

void MultiLayerFrame::reset() {
    setPivot(0, 0);
    setAlpha(MAX_SHAPE_ALPHA);
    visitBackward(children(), [](platform::DisplayObject& child) {
        if (auto* layer = dynamic_cast<SingleLayerFrame*>(&child)) {
            layer->reset();
        }
    });
}

void MultiLayerFrame::setAbsoluteCoordination(const Layers& layers, double x, double y, double z, double rotation) {
    applyToLayers(layers, &SingleLayerFrame::setAbsoluteCoordination, x, y, z, rotation);
}

void MultiLayerFrame::setAbsoluteCoordinationWith(const Layers& layers, platform::Point point, double rotation) {
    applyToLayers(layers, &SingleLayerFrame::setAbsoluteCoordinationWith, point, rotation);
}

void MultiLayerFrame::setRelativeCoordination(const Layers& layers, double x, double y, double z, double rotation) {
    applyToLayers(layers, &SingleLayerFrame::setRelativeCoordination, x, y, z, rotation);
}

void MultiLayerFrame::setRelativeScale(const Layers& layers, double offsetScaleX, double offsetScaleY) {
    applyToLayers(layers, &SingleLayerFrame::setRelativeScale, offsetScaleX, offsetScaleY);
}

// With layers A and B here and B and C in `frame`, B is overwritten, A is added on top and C stays
// as it was. A child of another type that bears a layer's name is left alone, and that layer is
// not copied.
std::shared_ptr<MultiLayerFrame> MultiLayerFrame::clone(std::shared_ptr<MultiLayerFrame> frame) const {
    if (!frame) {
        frame = platform::create<MultiLayerFrame>(_setting);
    }
    visitForward(children(), [&frame](const platform::DisplayObject& child) {
        const auto* layer = dynamic_cast<const SingleLayerFrame*>(&child);
        if (!layer) {
            return;
        }
        const platform::DisplayObjectPtr namesake = frame->childByName(layer->name());
        if (!namesake) {
            frame->addLayer(layer->name(), layer->clone());
        } else if (auto twin = std::dynamic_pointer_cast<SingleLayerFrame>(namesake)) {
            layer->clone(std::move(twin));
        }
    });
    return frame;
}

void MultiLayerFrame::dispose() {
    removeChildren(true);
    Container::dispose();
}

} // namespace morvik
