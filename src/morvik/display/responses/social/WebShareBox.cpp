/*
 * Replaces the message box with a page opened in the browser: show checks the type and the address
 * and never calls the base class's show, so the null login passed to ShareBox is not used.
 */
#include "morvik/display/responses/social/WebShareBox.h"

#include "morvik/services/api/ServiceAlerts.h"
#include "morvik/services/api/facebook/FacebookDialogShareParams.h"

namespace morvik {

WebShareBox::WebShareBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view type,
                         std::shared_ptr<Params> params)
    : ShareBox(prototype, designer, "", type, nullptr, {.params = std::move(params)}) {}

BaseResponseBox* WebShareBox::show(bool /*isModal*/, const platform::DisplayObjectFactory& /*customOverlayFactory*/) {
    requireSupportedType();
    const std::string feature = "Sharing to " + type();
    // Only Facebook addresses are checked for completeness. The callback runs inside show, so it
    // must be set beforehand.
    if (type() == FACEBOOK && !FacebookDialogShareParams::isComplete(params())) {
        ServiceAlerts::showNotSetUp(feature);
    } else if (ServiceAlerts::openPage(params().toString(), feature) && onShareSucceededFunc) {
        onShareSucceededFunc();
    }
    return this;
}

} // namespace morvik
