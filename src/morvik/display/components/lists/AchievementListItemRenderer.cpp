/*
 * Tints the icon after each base draw, so a row reused for another achievement does not keep the
 * last one's colour.
 */
#include "morvik/display/components/lists/AchievementListItemRenderer.h"

#include "morvik/data/renderers/AchievementListItemData.h"

namespace morvik {

void AchievementListItemRenderer::draw() {
    SimpleListItemRenderer::draw();
    if (const auto achievement = data().object<AchievementListItemData>(); achievement && iconLoader()) {
        iconLoader()->setColor(achievement->isUnlocked() ? platform::WHITE : platform::BLACK);
    }
}

} // namespace morvik
