#include "morvik/services/api/ServiceAlerts.h"

#include "morvik/display/GUIUtil.h"

namespace morvik {

void ServiceAlerts::show(std::string_view message, std::string_view title, std::function<void()> onOK) {
    GUIUtil::createAlert(message, title, {{.label = "OK", .triggered = std::move(onOK)}});
}

void ServiceAlerts::showNotSetUp(std::string_view feature, std::function<void()> onOK) {
    show(std::string(feature) + " is not set up in this copy of the game.", "Not Available", std::move(onOK));
}

void ServiceAlerts::showNoBrowser(std::function<void()> onOK) {
    show("Sorry, no web browser could be opened.", "No Browser", std::move(onOK));
}

} // namespace morvik
