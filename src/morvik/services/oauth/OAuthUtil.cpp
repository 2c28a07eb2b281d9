/*
 * Extracts tokens from form replies and verifiers from addresses. `requireToken` trims the reply,
 * lets `getTokenFromResponse` split it, and decodes the result last, so that an encoded "&" or "="
 * cannot break a pair.
 */
#include "morvik/services/oauth/OAuthUtil.h"

#include "morvik/services/oauth/OAuthToken.h"
#include "platform/core/Encoding.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace morvik {

std::shared_ptr<OAuthToken> OAuthUtil::getTokenFromResponse(std::string_view tokenResponse) {
    std::string key;
    std::string secret;
    for (const std::string& piece : platform::split(tokenResponse, "&")) {
        const auto pair = platform::split(piece, "=");
        // A piece such as "a=b=c" splits into three and is skipped.
        if (pair.size() != 2) {
            continue;
        }
        // "secret" is tested first, because "oauth_token_secret" holds both words. If several
        // names match, the last one wins.
        if (pair[0].find("secret") != std::string::npos) {
            secret = pair[1];
        } else if (pair[0].find("token") != std::string::npos) {
            key = pair[1];
        }
    }
    return platform::create<OAuthToken>(key, secret);
}

std::shared_ptr<OAuthToken> OAuthUtil::requireToken(std::string_view tokenResponse) {
    const auto token = getTokenFromResponse(platform::trim(tokenResponse));
    if (token->key().empty()) {
        throw platform::Error("The reply holds no token.");
    }
    return platform::create<OAuthToken>(platform::percentDecode(token->key()),
                                        platform::percentDecode(token->secret()));
}

// The result is a view into `url` and must not outlive its text. Each round cuts off the marker it
// found, so the search moves on and ends.
std::string_view OAuthUtil::findVerifier(std::string_view url, std::string_view marker) {
    constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_\\";
    for (auto found = url.find(marker); found != std::string_view::npos; found = url.find(marker)) {
        url.remove_prefix(found + marker.size());
        if (const auto run = url.substr(0, url.find_first_not_of(ALPHABET)); !run.empty()) {
            return run;
        }
    }
    return {};
}

} // namespace morvik
