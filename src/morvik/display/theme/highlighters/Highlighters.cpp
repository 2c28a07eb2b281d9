/*
 * Turns named regions into calls on a `GUIDesigner`. Docks describe the designer as a fixed strip
 * and a row that takes the rest, while the content region starts from the designer's current
 * content rectangle. In a group the docks therefore belong before the content.
 */
#include "morvik/display/theme/highlighters/Highlighters.h"

#include "morvik/constants/Highlight.h"
#include "morvik/display/GUIDesigner.h"
#include "platform/display/DisplayEngine.h"

namespace morvik {

// The name is copied into a string, so the caller's view need not outlive the constructor.
BaseHighlighter::BaseHighlighter(std::string_view name, const Resize& resize, bool useRatio)
    : _name(name), _resize(resize), _useRatio(useRatio) {}

void AreaHighlighter::buildTo(GUIDesigner& target) {
    target.buildStructure({GUIDesigner::buildEmptyRow(SHARED_SIZE, _name)}, {}, _resize, _useRatio);
}

// Negative insets grow the area to the stage. On an 800 by 600 stage, bounds from (100, 50) to
// (700, 450) give -100, -50, -100 and -150. Each build overwrites `_resize`, so the highlighter
// itself changes along with the designer.
void ScreenHighlighter::buildTo(GUIDesigner& target) {
    const platform::Stage& stage = platform::currentStage();
    const platform::Rectangle& bounds = target.bounds();
    _resize = Insets{-bounds.x, -bounds.y, bounds.right() - stage.stageWidth(), bounds.bottom() - stage.stageHeight()};
    AreaHighlighter::buildTo(target);
}

TopDockHighlighter::TopDockHighlighter(double height, std::string_view name, const Resize& resize, bool useRatio)
    : BaseHighlighter(name.empty() ? Highlight::TOP_DOCK : name, resize, useRatio), _height(height) {}

void TopDockHighlighter::buildTo(GUIDesigner& target) {
    target.buildStructure({GUIDesigner::buildEmptyRow(_height, _name), GUIDesigner::buildEmptyRow(SHARED_SIZE)}, {},
                          _resize, _useRatio);
}

BottomDockHighlighter::BottomDockHighlighter(double height, std::string_view name, const Resize& resize, bool useRatio)
    : BaseHighlighter(name.empty() ? Highlight::BOTTOM_DOCK : name, resize, useRatio), _height(height) {}

void BottomDockHighlighter::buildTo(GUIDesigner& target) {
    target.buildStructure({GUIDesigner::buildEmptyRow(SHARED_SIZE), GUIDesigner::buildEmptyRow(_height, _name)}, {},
                          _resize, _useRatio);
}

ContentHighlighter::ContentHighlighter(std::string_view name, const Resize& resize)
    : BaseHighlighter(name.empty() ? Highlight::CONTENT : name, resize) {}

void ContentHighlighter::buildTo(GUIDesigner& target) {
    target.setContentLocked(true);
    target.set(_name, target.content(), _resize);
    // Storing the inset rectangle back means that a second content highlighter would start from
    // the reduced one.
    target.content() = target.getRect(_name);
}

void GroupHighlighter::buildTo(GUIDesigner& target) {
    // Building writes only to the designer.
    for (const auto& item : _items) {
        // Items are called unchecked, so none may be null.
        item->buildTo(target);
    }
}

} // namespace morvik
