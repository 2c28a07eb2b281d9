#include "morvik/display/responses/social/WebShareBox.h"

#include "morvik/services/api/ServiceAlerts.h"
#include "morvik/services/api/facebook/FacebookDialogShareParams.h"
#include "platform/host/Browser.h"
#include "platform/host/Host.h"
#include "platform/web/WebAddress.h"

namespace morvik {

WebShareBox::WebShareBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view type,
                         std::shared_ptr<Params> params)
    : ShareBox(prototype, designer, "", type, nullptr, {.params = std::move(params)}) {}

BaseResponseBox* WebShareBox::show(bool /*isModal*/, const platform::DisplayObjectFactory& /*customOverlayFactory*/) {
    requireSupportedType();
    const std::string address = params().toString();
    if (!platform::isWebAddress(address) || (type() == FACEBOOK && !FacebookDialogShareParams::isComplete(params()))) {
        ServiceAlerts::showNotSetUp("Sharing to " + type());
    } else if (!platform::host().browser().open(address)) {
        ServiceAlerts::showNoBrowser();
    } else if (onShareSucceededFunc) {
        onShareSucceededFunc();
    }
    return this;
}

} // namespace morvik
