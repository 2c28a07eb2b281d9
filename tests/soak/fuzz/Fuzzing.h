#pragma once

#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "platform/core/Bytes.h"
#include "support/FakeSocialNetwork.h"

#include <cstdio>
#include <cstdlib>

namespace quorvane {

/// Each fuzzer defines this. A crash, a leak, an escaping exception or a failed `require` is a finding.
void fuzz(platform::ByteView input);

inline void require(bool holds, std::string_view rule) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(rule.size()), rule.data());
        std::abort();
    }
}

/// The login as the game makes it.
inline std::shared_ptr<morvik::FacebookOAuth> createLogin() {
    using Network = morvik::FakeSocialNetwork;
    return platform::create<morvik::FacebookOAuth>("", "", Network::REDIRECT,
                                                   morvik::OAuthConsumer{Network::APP_ID, Network::APP_SECRET},
                                                   morvik::FacebookOAuthOptions{.isBundleURL = true});
}

} // namespace quorvane
