#pragma once

#include "morvik/external/frame/FrameParser.h"
#include "platform/core/Global.h"
#include "platform/display/tree/Image.h"

#include <memory>
#include <string_view>

namespace quorvane {

/// A layer file that is read when it is first needed, and then shared.
class LayerSetting {
public:
    LayerSetting(std::string_view (*file)(), std::string_view centerAnchor)
        : _file(file), _centerAnchor(centerAnchor) {}

    const morvik::FrameParserPtr& operator()() {
        if (!*_parser) {
            _parser = std::make_shared<const morvik::FrameParser>(_file(), _centerAnchor);
        }
        return *_parser;
    }

    /// A picture of the file's canvas, pivoted on the centre anchor.
    std::shared_ptr<platform::Image> createImage(platform::TexturePtr texture) {
        auto image = platform::create<platform::Image>(std::move(texture));
        (*this)()->setPivot(*image);
        return image;
    }

private:
    std::string_view (*_file)();
    std::string_view _centerAnchor;
    platform::Global<morvik::FrameParserPtr> _parser;
};

} // namespace quorvane
