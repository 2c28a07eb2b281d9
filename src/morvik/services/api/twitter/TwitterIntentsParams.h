#pragma once

#include "morvik/data/values/Url.h"

#include <memory>
#include <string_view>

namespace morvik {

/// The address of a tweet that the user finishes in the browser. It needs no login.
class TwitterIntentsParams {
public:
    TwitterIntentsParams() = delete;

    static std::shared_ptr<Url> intents(std::string_view url, std::string_view text = {},
                                        std::string_view hashtags = {}, std::string_view username = {},
                                        std::string_view related = {});
    /// `url` is read only when the address is rendered, so it can be filled in later.
    static std::shared_ptr<Url> intentsWithLongUrl(std::shared_ptr<Url> url, std::string_view text = {},
                                                   std::string_view hashtags = {}, std::string_view username = {},
                                                   std::string_view related = {});
};

} // namespace morvik
