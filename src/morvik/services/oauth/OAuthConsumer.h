#pragma once

#include <string>

namespace morvik {

/// An application's identity at a web service.
struct OAuthConsumer {
    std::string key;
    std::string secret;
};

} // namespace morvik
