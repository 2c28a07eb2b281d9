#pragma once

#include "platform/core/Value.h"

#include <string>

namespace morvik {

/// A field of a reply as text; empty when it is missing.
inline std::string replyText(const platform::Value& field) {
    return field.isNone() ? "" : field.toText();
}

struct FacebookProfilePicture {
    explicit FacebookProfilePicture(const platform::Value& data)
        : height(replyText(data["height"])), width(replyText(data["width"])),
          is_silhouette(data["is_silhouette"].toBool()), url(replyText(data["url"])) {}

    std::string height;
    std::string width;
    /// The network's stand-in for a user without a photo.
    bool is_silhouette;
    std::string url;
};

} // namespace morvik
