#pragma once

#include "morvik/services/api/facebook/FacebookGetParams.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvik {

struct FacebookFeedOptions {
    /// As `feedLink` makes it.
    Params link;
    platform::Value actions;
    std::string place;
    std::vector<std::string> tags;
    platform::Value privacy;
    std::string object_attachment;
};

/// The parameters of posts to the graph. Whatever is empty is left out.
class FacebookPostParams : public FacebookGetParams {
public:
    static Params feed(std::string_view message, const FacebookFeedOptions& options = {});
    static Params feedLink(std::string_view link, std::string_view picture = {}, std::string_view name = {},
                           std::string_view caption = {}, std::string_view description = {});
    static Params feedAction(std::string_view name, std::string_view link = {});
    static Params photos(std::string_view source = {}, std::string_view url = {}, std::string_view message = {},
                         std::string_view place = {}, bool no_story = false);
};

} // namespace morvik
