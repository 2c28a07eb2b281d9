/*
 * Places and scales display objects on the native stage, and hands the root clip from one phase to
 * the next. Each align function works out a distance from the stage's far edge, which
 * alignHorizontal or alignVertical subtracts from the stage size read at that moment. The hand-off
 * in nextFrameHandler moves the timeline, empties the clip and stores what loadMain returns, so a
 * phase owns its successor.
 */
#include "morvik/world/frames/BaseFrame.h"

#include "platform/stage/RootClip.h"
#include "platform/stage/Runtime.h"

#include <cmath>

namespace morvik {
namespace {

double scaledWidth(const platform::DisplayObject& object, double width) {
    return platform::isGiven(width) ? width * object.scaleX() : object.width();
}

double scaledHeight(const platform::DisplayObject& object, double height) {
    return platform::isGiven(height) ? height * object.scaleY() : object.height();
}

} // namespace

BaseFrame::BaseFrame(platform::RootClip& rootClip, int nextFrameNo) : _rootClip(&rootClip), _nextFrameNo(nextFrameNo) {}

// Passing the whole stage width leaves x equal to the offset, so the object's size plays no part.
void BaseFrame::alignLeft(platform::DisplayObject& object, double /*size*/, double offset) {
    alignHorizontal(object, sWidth(), offset);
}

void BaseFrame::alignRight(platform::DisplayObject& object, double size, double offset) {
    alignHorizontal(object, scaledWidth(object, size), offset);
}

// On a stage 800 wide, an object 200 wide gives (800 + 200) / 2 = 500, so without an offset x is
// 800 - 500 = 300.
void BaseFrame::alignCenter(platform::DisplayObject& object, double size, double offset) {
    alignHorizontal(object, (sWidth() + scaledWidth(object, size)) / 2, offset);
}

void BaseFrame::alignTop(platform::DisplayObject& object, double /*size*/, double offset) {
    alignVertical(object, sHeight(), offset);
}

void BaseFrame::alignBottom(platform::DisplayObject& object, double size, double offset) {
    alignVertical(object, scaledHeight(object, size), offset);
}

void BaseFrame::alignMiddle(platform::DisplayObject& object, double size, double offset) {
    alignVertical(object, (sHeight() + scaledHeight(object, size)) / 2, offset);
}

void BaseFrame::fitScreen(platform::DisplayObject& object, const Fit& fit) {
    const double width = scaledWidth(object, fit.objectWidth);
    const double height = scaledHeight(object, fit.objectHeight);
    // fmin passes over a limit that is not given.
    if (platform::isGiven(fit.minWidth) || platform::isGiven(fit.minHeight)) {
        // The smaller ratio wins: an unscaled object of 100 by 50 with minimums of 200 and 200
        // gets min(2, 4) = 2.
        object.setScale(std::fmin(fit.minWidth / width, fit.minHeight / height));
    }
    // A comparison with not-a-number is false, so a maximum that is not given never triggers this
    // step.
    if (object.width() > fit.maxWidth || object.height() > fit.maxHeight) {
        object.setScale(std::fmin(fit.maxWidth / width, fit.maxHeight / height));
    }
}

double BaseFrame::sWidth() {
    return platform::runtime().nativeStage().stageWidth();
}

double BaseFrame::sHeight() {
    return platform::runtime().nativeStage().stageHeight();
}

void BaseFrame::alignHorizontal(platform::DisplayObject& object, double width, double offsetX) {
    object.setX(sWidth() - platform::givenOr(width, object.width()) + platform::givenOr(offsetX, 0));
}

void BaseFrame::alignVertical(platform::DisplayObject& object, double height, double offsetY) {
    object.setY(sHeight() - platform::givenOr(height, object.height()) + platform::givenOr(offsetY, 0));
}

void BaseFrame::nextFrameHandler() {
    if (_nextFrameNo < 0) {
        rootClip().nextFrame();
    } else if (!neverAdvances()) {
        rootClip().gotoAndStop(_nextFrameNo);
    }
    // Emptying comes before loadMain, so that what the next phase adds during its construction
    // stays on the clip.
    rootClip().removeChildren();
    _main = loadMain();
}

std::shared_ptr<platform::Object> BaseFrame::loadMain() {
    if (neverAdvances()) {
        return nullptr;
    }
    throw platform::Error("[Warning] Get the main class here: override loadMain to look the main class up by name "
                          "and construct it.");
}

platform::RootClip& BaseFrame::rootClip() const {
    return *_rootClip;
}

} // namespace morvik
