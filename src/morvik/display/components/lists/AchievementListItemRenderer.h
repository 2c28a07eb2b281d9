#pragma once

#include "morvik/display/components/lists/SimpleListItemRenderer.h"

namespace morvik {

/// Shows the icon of a locked achievement as a black silhouette.
class AchievementListItemRenderer : public SimpleListItemRenderer {
public:
    using SimpleListItemRenderer::SimpleListItemRenderer;

protected:
    void draw() override;
};

} // namespace morvik
