#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvik {

class OAuthToken;
class Params;
struct OAuthConsumer;

enum class SignatureMethod { None, HmacSha1 };

/// OAuth 1.0a request signing (RFC 5849).
class OAuthSignature {
public:
    /// Names and values, not encoded. A name may repeat.
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    OAuthSignature() = delete;

    /// Adds the protocol parameters to `params`, the signature among them, and returns the value of the
    /// "Authorization" header.
    static std::string sign(std::string_view method, std::string_view url, Params& params,
                            const OAuthConsumer& consumer, const OAuthToken* token);

    /// What is signed. A query in `url` counts among the parameters.
    static std::string baseString(std::string_view method, std::string_view url, Pairs params);
    static std::string hmacSha1(std::string_view baseString, std::string_view consumerSecret,
                                std::string_view tokenSecret);
};

} // namespace morvik
