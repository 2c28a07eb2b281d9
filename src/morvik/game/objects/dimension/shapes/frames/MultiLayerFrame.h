#pragma once

#include "morvik/game/objects/dimension/shapes/frames/SingleLayerFrame.h"
#include "platform/display/tree/Container.h"

#include <memory>
#include <string>
#include <vector>

namespace morvik {

/// A drawing made of named layers on one layer file. It may hold other children too; the layer operations skip them.
class MultiLayerFrame : public platform::Container {
public:
    using Layers = std::vector<LayerPtr>;

    explicit MultiLayerFrame(FrameParserPtr setting);

    const FrameParserPtr& setting() const { return _setting; }

    /// Adds it on top. A name that a child already bears is an error.
    template <class T>
    std::shared_ptr<T> addLayer(std::string name, std::shared_ptr<T> layer) {
        addNamedChild(std::move(name), layer);
        return layer;
    }

    virtual void reset();

    // The layer's operation of the same name, for each layer given. Missing ones are skipped.
    static void setAbsoluteCoordination(const Layers& layers, double x = 0, double y = 0, double z = 0,
                                        double rotation = 0);
    static void setAbsoluteCoordinationWith(const Layers& layers, platform::Point point, double rotation = 0);
    static void setRelativeCoordination(const Layers& layers, double x = 0, double y = 0, double z = 0,
                                        double rotation = 0);
    static void setRelativeScale(const Layers& layers, double offsetScaleX = 0, double offsetScaleY = 0);

    /// Copies the layers, by name, into `frame` or into a new plain frame.
    std::shared_ptr<MultiLayerFrame> clone(std::shared_ptr<MultiLayerFrame> frame = nullptr) const;

    void dispose() override;

private:
    void addNamedChild(std::string name, const platform::DisplayObjectPtr& child);

    FrameParserPtr _setting;
};

} // namespace morvik
