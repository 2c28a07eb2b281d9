#include "morvik/services/api/facebook/FacebookDialogShareParams.h"

#include "morvik/services/api/facebook/FacebookHosts.h"

namespace morvik {

std::shared_ptr<Url> FacebookDialogShareParams::share(std::string_view app_id, std::string_view display,
                                                      std::string_view href, Redirect redirect_uri) {
    auto url = platform::create<Url>(FacebookHosts::current().web + "dialog/share");
    url->addParam("href", href);
    return shareWithLongUrl(std::move(url), app_id, display, redirect_uri);
}

std::shared_ptr<Url> FacebookDialogShareParams::shareWithLongUrl(std::shared_ptr<Url> url, std::string_view app_id,
                                                                 std::string_view display, Redirect redirect_uri) {
    url->addParam("app_id", app_id)
        .addParam("display", display.empty() ? "popup" : display)
        .addParam("redirect_uri", redirect_uri.value_or(FacebookHosts::current().web));
    return url;
}

std::shared_ptr<Url> FacebookDialogShareParams::shareOpenGraph(std::string_view app_id, std::string_view display,
                                                               std::string_view action_type,
                                                               std::shared_ptr<PropertyBag> action_properties,
                                                               Redirect redirect_uri) {
    auto url = platform::create<Url>(FacebookHosts::current().web + "dialog/share_open_graph");
    url->addParam("action_type", action_type).addParam("action_properties", std::move(action_properties));
    return shareWithLongUrl(std::move(url), app_id, display, redirect_uri);
}

bool FacebookDialogShareParams::isComplete(const Params& dialog) {
    return dialog.hasOwnProperty("app_id") && dialog.hasOwnProperty("redirect_uri");
}

} // namespace morvik
