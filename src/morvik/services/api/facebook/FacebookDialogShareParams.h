#pragma once

#include "morvik/data/values/Url.h"

#include <memory>
#include <optional>
#include <string_view>

namespace morvik {

/// The addresses of the social network's share dialogs, which need no login. An empty `display` means "popup",
/// and `redirect_uri` defaults to the network's home page.
class FacebookDialogShareParams {
public:
    using Redirect = std::optional<std::string_view>;

    FacebookDialogShareParams() = delete;

    static std::shared_ptr<Url> share(std::string_view app_id, std::string_view display, std::string_view href,
                                      Redirect redirect_uri = {});
    /// Adds the dialog's parameters to `url` itself.
    static std::shared_ptr<Url> shareWithLongUrl(std::shared_ptr<Url> url, std::string_view app_id,
                                                 std::string_view display, Redirect redirect_uri = {});
    /// `action_properties` is read only when the address is rendered, so it can be filled in later.
    static std::shared_ptr<Url> shareOpenGraph(std::string_view app_id, std::string_view display,
                                               std::string_view action_type,
                                               std::shared_ptr<PropertyBag> action_properties,
                                               Redirect redirect_uri = {});

    /// Whether an address has what every dialog needs. One that was built from empty settings has not.
    static bool isComplete(const Params& dialog);
};

} // namespace morvik
