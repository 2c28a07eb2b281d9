/*
 * Feeds a list row from its FacebookUserData: the picture comes through iconSourceFunction, and
 * commitData writes the rank into a label that exists once showIndex has been called. Because
 * showIndex invalidates the data, it can also be called on a row that is already filled.
 */
#include "morvik/display/components/lists/facebook/FacebookListItemRenderer.h"

#include "morvik/data/renderers/facebook/FacebookUserData.h"
#include "morvik/display/GUIUtil.h"
#include "platform/kit/text/TextRenderer.h"

namespace morvik {

FacebookListItemRenderer::FacebookListItemRenderer(bool hasBubbleTrigger) : SimpleListItemRenderer(hasBubbleTrigger) {
    iconSourceFunction = [](const platform::Value& item) {
        const auto user = item.object<FacebookUserData>();
        return user ? user->source() : platform::ImageSource();
    };
}

void FacebookListItemRenderer::showIndex(double offsetX, double offsetY, std::string_view style) {
    if (_indexLabel) {
        _indexLabel->removeFromParent(true);
    }
    _indexLabel = addChild(GUIUtil::createGUIRenderer(" ", style));
    _indexLabel->setPosition(offsetX, offsetY);
    _indexLabel->setWordWrap(false);
    invalidateData();
}

void FacebookListItemRenderer::commitData() {
    SimpleListItemRenderer::commitData();
    if (!_indexLabel) {
        return;
    }
    const auto user = data().object<FacebookUserData>();
    // A negative index means that there is no rank, while 0 counts as one. Hiding the label keeps
    // a former item's rank off the row.
    const bool hasRank = user && user->index >= 0;
    _indexLabel->setVisible(hasRank);
    if (hasRank) {
        _indexLabel->setText(std::to_string(user->index));
    }
}

} // namespace morvik
