#pragma once

#include "morvik/display/components/lists/SimpleListItemRenderer.h"

#include <memory>
#include <string_view>

namespace platform {
class TextRenderer;
}

namespace morvik {

/// Shows a `FacebookUserData` with its picture and, if asked, its rank.
class FacebookListItemRenderer : public SimpleListItemRenderer {
public:
    explicit FacebookListItemRenderer(bool hasBubbleTrigger = false);

    /// Adds the rank label.
    void showIndex(double offsetX = 7, double offsetY = 7, std::string_view style = "TITLE_TEXT_FORMAT_RIGHT");

protected:
    void commitData() override;

private:
    std::shared_ptr<platform::TextRenderer> _indexLabel;
};

} // namespace morvik
