#include "morvik/services/api/ServiceAlerts.h"

#include "morvik/display/GUIUtil.h"
#include "platform/core/Callback.h"
#include "platform/host/Browser.h"
#include "platform/host/Host.h"
#include "platform/web/WebAddress.h"

namespace morvik {

void ServiceAlerts::show(std::string_view message, std::string_view title, platform::Callback<void()> onOK) {
    GUIUtil::createAlert(message, title, {{.label = "OK", .triggered = std::move(onOK)}});
}

void ServiceAlerts::showNotSetUp(std::string_view feature, platform::Callback<void()> onOK) {
    show(std::string(feature) + " is not set up in this copy of the game.", "Not Available", std::move(onOK));
}

void ServiceAlerts::showNoBrowser(platform::Callback<void()> onOK) {
    show("Sorry, no web browser could be opened.", "No Browser", std::move(onOK));
}

bool ServiceAlerts::openPage(const std::string& address, std::string_view feature) {
    if (!platform::isWebAddress(address)) {
        showNotSetUp(feature);
        return false;
    }
    const bool hasOpened = platform::host().browser().open(address);
    if (!hasOpened) {
        showNoBrowser();
    }
    return hasOpened;
}

} // namespace morvik
