#pragma once

#include "morvik/external/frame/FrameParser.h"
#include "platform/display/tree/Image.h"

#include <memory>
#include <optional>

namespace morvik {

/// One layer of a drawing: an image in the size of a layer file's canvas, pivoted on its centre anchor.
/// Every z is accepted and ignored.
///
/// By name, also: offsetX, offsetY.
class SingleLayerFrame : public platform::Image {
public:
    explicit SingleLayerFrame(FrameParserPtr setting, double startX = 0, double startY = 0, double startZ = 0,
                              double startRotation = 0, double startScaleX = 1, double startScaleY = 1);

    const FrameParserPtr& setting() const { return _setting; }

    double startX() const { return _start.x; }
    double startY() const { return _start.y; }
    double startRotation() const { return _start.rotation; }
    double startScaleX() const { return _start.scaleX; }
    double startScaleY() const { return _start.scaleY; }
    void setStartCoordination(double startX = 0, double startY = 0, double startZ = 0, double startRotation = 0,
                              double startScaleX = 1, double startScaleY = 1);

    /// Back to the start pose and full alpha. The texture and the visibility stay.
    void reset();

    void setVisible(bool isVisible) override;

    /// With no texture the layer hides; the next real one brings back the visibility that it had.
    void setTexture(platform::TexturePtr texture, double alpha = platform::NOT_A_NUMBER,
                    std::optional<platform::Color> color = {});
    bool isEmptyTexture() const { return texture() == _setting->emptyTexture(); }

    /// Relative to the start pose.
    void setRelativeCoordination(double offsetX = 0, double offsetY = 0, double offsetZ = 0, double offsetRotation = 0);
    void setAbsoluteCoordination(double x = 0, double y = 0, double z = 0, double rotation = 0);
    void setAbsoluteCoordinationWith(platform::Point point, double rotation = 0);
    void setRelativeScale(double offsetScaleX = 0, double offsetScaleY = 0);
    void setAbsoluteScale(double scaleX = 0, double scaleY = 0);

    double offsetX() const { return x(); }
    double offsetY() const { return y(); }
    void setOffsetX(double offset) { setX(offset); }
    void setOffsetY(double offset) { setY(offset); }

    /// Copies all but the start pose and the tint into `frame`, or into a new layer.
    std::shared_ptr<SingleLayerFrame> clone(std::shared_ptr<SingleLayerFrame> frame = nullptr) const;

    platform::Property property(std::string_view name) override;

private:
    struct Pose {
        double x;
        double y;
        double rotation;
        double scaleX;
        double scaleY;
    };

    FrameParserPtr _setting;
    Pose _start;
    bool _savedVisibility = true;
};

using LayerPtr = std::shared_ptr<SingleLayerFrame>;

} // namespace morvik
