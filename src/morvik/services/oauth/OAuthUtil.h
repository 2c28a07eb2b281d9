#pragma once

#include <memory>
#include <string_view>

namespace morvik {

class OAuthToken;

class OAuthUtil {
public:
    OAuthUtil() = delete;

    /// Reads a reply made of form pairs. A name that holds "secret" fills the secret, else one that holds "token"
    /// fills the key. Values are taken as they stand, and what nothing fills stays empty.
    static std::shared_ptr<OAuthToken> getTokenFromResponse(std::string_view tokenResponse);

    /// The token of a reply in the form to keep it in: decoded, since every request encodes what it sends.
    /// A reply that holds no token is an error.
    static std::shared_ptr<OAuthToken> requireToken(std::string_view tokenResponse);

    /// The run of letters, digits, "-", "_" and backslashes behind the first `marker` that has one; else empty.
    static std::string_view findVerifier(std::string_view url, std::string_view marker);
};

} // namespace morvik
