/*
 * A dialog box around one ready-made control. With `autoFitContent` the designer is built from the
 * content's size and the one passed in is ignored; the content itself joins the template at the
 * first draw.
 */
#include "morvik/display/responses/ContentBox.h"

#include "morvik/display/Unset.h"

namespace morvik {
namespace {

double declaredLength(double given, double own, const std::string& side) {
    // A given length wins over the content's own: 300 given for a control 200 wide makes 300, and
    // nothing given makes 200.
    const double length = platform::givenOr(given, own);
    if (isUnset(length)) {
        throw platform::Error("[WARNING] Need declare content " + side);
    }
    return length;
}

GUIDesigner designerAround(const platform::Control& content, double givenWidth, double givenHeight) {
    const double width = declaredLength(givenWidth, content.width(), "width");
    const double height = declaredLength(givenHeight, content.height(), "height");
    return GUIDesigner::createCenterGUI(width, height);
}

} // namespace

ContentBox::ContentBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
                       platform::ControlPtr content, bool autoFitContent, double contentWidth, double contentHeight)
    : BaseResponseBox(prototype, autoFitContent ? designerAround(*content, contentWidth, contentHeight) : designer),
      _content(std::move(content)), _autoFitContent(autoFitContent) {
    getTemplate().setTitle(title);
}

void ContentBox::templateInitializeHandler() {
    BaseResponseBox::templateInitializeHandler();
    addChildWithResize(_content, Highlight::CONTENT);
}

} // namespace morvik
