#pragma once

#include "morvik/game/objects/dimension/shapes/frames/MultiLayerFrame.h"
#include "morvik/game/objects/dimension/shapes/frames/SingleLayerFrame.h"

#include <string>

namespace quorvane {

/// A drawing whose layers all have the size of the court's sheet, and stand where the sheet does.
class CourtSheet : public morvik::MultiLayerFrame {
public:
    using MultiLayerFrame::MultiLayerFrame;

protected:
    morvik::LayerPtr createSheetLayer() const;
    morvik::LayerPtr addSheetLayer(std::string name, platform::TexturePtr texture = nullptr,
                                   double alpha = platform::NOT_A_NUMBER);
};

} // namespace quorvane
