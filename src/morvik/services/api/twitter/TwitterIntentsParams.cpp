#include "morvik/services/api/twitter/TwitterIntentsParams.h"

#include "morvik/services/api/twitter/TwitterHosts.h"

namespace morvik {

std::shared_ptr<Url> TwitterIntentsParams::intents(std::string_view url, std::string_view text,
                                                   std::string_view hashtags, std::string_view username,
                                                   std::string_view related) {
    auto intent = platform::create<Url>(TwitterHosts::current().web + "intent/tweet");
    intent->addParam("url", url)
        .addParam("text", text.empty() ? "Your Message" : text)
        .addParam("hashtags", hashtags)
        .addParam("via", username)
        .addParam("related", related);
    return intent;
}

std::shared_ptr<Url> TwitterIntentsParams::intentsWithLongUrl(std::shared_ptr<Url> url, std::string_view text,
                                                              std::string_view hashtags, std::string_view username,
                                                              std::string_view related) {
    auto intent = intents("", text, hashtags, username, related);
    intent->addParam("url", std::move(url));
    return intent;
}

} // namespace morvik
