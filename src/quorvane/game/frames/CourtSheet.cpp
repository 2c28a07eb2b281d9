/*
 * Makes layers from the drawing's own setting, all with the same vertical offset, so that textures
 * stacked in one drawing line up with each other.
 */
#include "quorvane/game/frames/CourtSheet.h"

#include "quorvane/data/Positions.h"

namespace quorvane {

morvik::LayerPtr CourtSheet::createSheetLayer() const {
    return platform::create<morvik::SingleLayerFrame>(setting(), 0, positions().OFFSETY);
}

morvik::LayerPtr CourtSheet::addSheetLayer(std::string name, platform::TexturePtr texture, double alpha) {
    morvik::LayerPtr layer = addLayer(std::move(name), createSheetLayer());
    layer->setTexture(std::move(texture), alpha);
    return layer;
}

} // namespace quorvane
