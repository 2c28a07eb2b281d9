#include "morvik/services/api/facebook/FacebookPostParams.h"

#include "morvik/util/ObjectUtils.h"

namespace morvik {

Params FacebookPostParams::feed(std::string_view message, const FacebookFeedOptions& options) {
    const platform::Value::List tags(options.tags.begin(), options.tags.end());
    return Params()
        .addParam("message", message)
        .merge(&options.link)
        .addParam("actions", options.actions)
        .addParam("place", options.place)
        .addParam("tags", ObjectUtils::getValuesAsString(tags))
        .addParam("privacy", options.privacy)
        .addParam("object_attachment", options.object_attachment);
}

Params FacebookPostParams::feedLink(std::string_view link, std::string_view picture, std::string_view name,
                                    std::string_view caption, std::string_view description) {
    return Params()
        .addParam("link", link)
        .addParam("picture", picture)
        .addParam("name", name)
        .addParam("caption", caption)
        .addParam("description", description);
}

Params FacebookPostParams::feedAction(std::string_view name, std::string_view link) {
    return Params().addParam("name", name).addParam("link", link);
}

Params FacebookPostParams::photos(std::string_view source, std::string_view url, std::string_view message,
                                  std::string_view place, bool no_story) {
    return Params()
        .addParam("source", source)
        .addParam("url", url)
        .addParam("message", message)
        .addParam("place", place)
        .addParam("no_story", no_story);
}

} // namespace morvik
