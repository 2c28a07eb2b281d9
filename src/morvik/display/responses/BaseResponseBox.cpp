/*
 * Runs a dialog box from opening to removal, with a cloned template doing the layout and the
 * animations. `show` puts the box among the pop-ups and asks for a draw, which starts the show
 * animation. A response button records its side and calls `close`, which runs the callback, plays
 * the hide animation and then leaves the stage, at once or after a delay. `_hasShown` turns false
 * as soon as closing begins, so a box can be closed yet still visible, and `show` and `dispose`
 * both have to deal with a removal that is still pending.
 */
#include "morvik/display/responses/BaseResponseBox.h"

#include "morvik/display/theme/ThemeSettings.h"
#include "platform/core/Callback.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/display/animation/DelayedCall.h"

#include <utility>

namespace morvik {

BaseResponseBox::BaseResponseBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer)
    : _template(DefaultTemplate::prototypeOr(prototype).clone(this, designer)) {
    // The content is laid out at the first draw after `show`, so that what is set in between is laid out too.
    _template->setInitializesOnStage(false);
    _template->addEventListener(INITIALIZE, this, &BaseResponseBox::templateInitializeHandler);
    // Named with its class because this class's own `addChildAt` puts children into the template,
    // and would here add the template to itself.
    Control::addChildAt(_template, 0);
}

BaseResponseBox* BaseResponseBox::show(bool isModal, const platform::DisplayObjectFactory& customOverlayFactory) {
    if (_hasShown) {
        return nullptr;
    }
    _hasShown = true;
    // The box may be reopened while its hide animation runs; the removal still scheduled would
    // otherwise take the reopened box off the stage.
    cancelRemoval();
    setTouchable(true);
    // Not centred: the designer has placed everything in stage coordinates.
    platform::PopUpManager::addPopUp(platform::shared(this), isModal, false,
                                     customOverlayFactory ? customOverlayFactory
                                                          : *ThemeSettings::createPopUpOverlayFunc);
    invalidate();
    return this;
}

void BaseResponseBox::close() {
    // Cleared before the callback runs, so that a `close` from within the callback returns here
    // and does not run it a second time.
    if (!std::exchange(_hasShown, false)) {
        return;
    }
    const platform::ReleaseScope scope;
    setTouchable(false);
    // An error in the callback must not leave an untouchable box over everything.
    platform::runHandler([this] { platform::callIfSet(onCloseFunc); });
    if (_hasShown) {
        return; // the callback opened the box again
    }

    // A box being disposed of skips the animation and leaves at once.
    const double seconds = _isDisposing ? 0 : _template->startHideAnimation();
    if (seconds > 0) {
        _pendingRemoval =
            platform::mainClock().delayCall(platform::guarded(this, &BaseResponseBox::leaveStage), seconds);
    } else {
        leaveStage();
    }
}

void BaseResponseBox::dispose() {
    // Closing runs a callback that may call `dispose` again; the flag makes that inner call
    // return.
    if (std::exchange(_isDisposing, true)) {
        return;
    }
    const platform::ReleaseScope scope;
    close();
    // `close` does nothing for a box closed earlier whose hide animation still runs, so its
    // removal is cancelled and done here directly.
    cancelRemoval();
    leaveStage();
    onCloseFunc = nullptr;
    Control::dispose();
}

void BaseResponseBox::templateInitializeHandler() {
    _template->removeEventListener(INITIALIZE, this, &BaseResponseBox::templateInitializeHandler);
}

void BaseResponseBox::addChildAt(platform::DisplayObjectPtr child, int index) {
    _template->addChildAt(std::move(child), index);
}

platform::DisplayObjectPtr BaseResponseBox::addChildWithResize(platform::DisplayObjectPtr child,
                                                               const RegionNames& names, const Resize& resize) {
    return _template->addChildWithResize(std::move(child), names, resize);
}

std::shared_ptr<IResponseData> BaseResponseBox::leftResponse(std::string_view label, platform::TexturePtr texture) {
    return DefaultTemplate::getResponseData(std::move(texture), label, *ResponseData::LEFT_RESPONSE_STYLE,
                                            {this, &BaseResponseBox::leftButtonTriggerHandler});
}

std::shared_ptr<IResponseData> BaseResponseBox::rightResponse(std::string_view label, platform::TexturePtr texture) {
    return DefaultTemplate::getResponseData(std::move(texture), label, *ResponseData::RIGHT_RESPONSE_STYLE,
                                            {this, &BaseResponseBox::rightButtonTriggerHandler});
}

void BaseResponseBox::rightButtonTriggerHandler() {
    // Recorded before closing, so that `onCloseFunc` can already ask which response it was.
    _template->setRespRightTriggered(true);
    close();
}

void BaseResponseBox::remainButtonTriggerHandler() {
    _template->setRespRightTriggered(false);
    close();
}

void BaseResponseBox::draw() {
    Control::draw();
    _template->startShowAnimation();
}

void BaseResponseBox::cancelRemoval() {
    if (_pendingRemoval) {
        platform::mainClock().remove(_pendingRemoval.get());
    }
}

void BaseResponseBox::leaveStage() {
    // During `dispose` the flag passed is false, since the disposal is already under way.
    platform::PopUpManager::removePopUp(*this, disposeOnRemoved && !_isDisposing);
}

} // namespace morvik
