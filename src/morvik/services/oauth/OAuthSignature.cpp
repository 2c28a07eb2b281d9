/*
 * Signs a web request with HMAC-SHA1 and builds its "Authorization" header. `sign` first completes
 * the parameters, then passes them as the service will read them to `baseString`, whose text
 * `hmacSha1` turns into the signature. The signature joins the same parameters last, and the
 * header is made from them. Both sides must arrive at the same text byte for byte, so the order of
 * decoding, encoding and sorting matters.
 */
#include "morvik/services/oauth/OAuthSignature.h"

#include "morvik/data/values/Params.h"
#include "morvik/services/oauth/OAuthConsumer.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "platform/core/Encoding.h"
#include "platform/core/Hmac.h"
#include "platform/core/Text.h"
#include "platform/core/TimeUnits.h"
#include "platform/host/Clock.h"
#include "platform/host/Host.h"
#include "platform/host/UniqueIds.h"

#include <algorithm>
#include <cmath>

namespace morvik {
namespace {

/// The address with its scheme and host in lower case, and without a default port.
std::string baseStringUri(std::string_view url) {
    constexpr std::string_view SCHEME_END = "://";
    // The first slash behind the scheme starts the path; without one the whole text is the origin.
    const auto pathStart = std::min(url.find('/', url.find(SCHEME_END) + SCHEME_END.size()), url.size());
    std::string origin = platform::toLowerCase(url.substr(0, pathStart));
    // The colon belongs to the test, so ":8080" is kept although it ends in "80".
    if (origin.ends_with(origin.starts_with("https:") ? ":443" : ":80")) {
        origin.erase(origin.rfind(':'));
    }
    // The path keeps its case, and an empty one counts as "/".
    return origin + std::string(pathStart < url.size() ? url.substr(pathStart) : "/");
}

// Plus signs become spaces before decoding, so an encoded "%2B" still ends up as a real plus. Only
// the first "=" divides a piece: "a=b=c" gives "a" and "b=c", and "a" alone gets an empty value.
void appendQueryPairs(std::string_view query, OAuthSignature::Pairs& pairs) {
    for (const std::string& piece : platform::split(platform::replaceAll(query, "+", " "), "&")) {
        if (!piece.empty()) {
            const auto equals = piece.find('=');
            pairs.emplace_back(platform::percentDecode(piece.substr(0, equals)),
                               equals == std::string::npos ? "" : platform::percentDecode(piece.substr(equals + 1)));
        }
    }
}

/// The values as the service will read them, which differs from what the set holds in line breaks.
OAuthSignature::Pairs pairsAsSent(const Params& params) {
    OAuthSignature::Pairs pairs;
    for (const auto& [name, value] : params.values()) {
        pairs.emplace_back(name, platform::percentDecode(Params::encode(Params::valueText(value))));
    }
    return pairs;
}

std::string authorizationHeader(const Params& params) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : pairsAsSent(params)) {
        // Ordinary request parameters stay out of the header, though they are signed.
        if (name.starts_with("oauth")) {
            fields.push_back(name + "=\"" + platform::percentEncode(value) + "\"");
        }
    }
    return "OAuth " + platform::join(fields, ", ");
}

} // namespace

// `params` must not hold an `oauth_signature` beforehand, because everything in it is signed.
std::string OAuthSignature::sign(std::string_view method, std::string_view url, Params& params,
                                 const OAuthConsumer& consumer, const OAuthToken* token) {
    params.addParam("oauth_nonce", platform::host().uniqueIds().next())
        .addParam("oauth_timestamp",
                  std::floor(platform::host().clock().now().time / platform::MILLISECONDS_PER_SECOND))
        .addParam("oauth_consumer_key", consumer.key)
        .addParam("oauth_signature_method", "HMAC-SHA1")
        .addParam("oauth_version", "1.0");
    // Without a token its parameter is left out and its secret counts as empty.
    if (token) {
        params.addParam("oauth_token", token->key());
    }
    params.addParam("oauth_signature", hmacSha1(baseString(method, url, pairsAsSent(params)), consumer.secret,
                                                token ? token->secret() : ""));
    return authorizationHeader(params);
}

// The pairs are a copy, so encoding them here leaves the caller's values alone.
std::string OAuthSignature::baseString(std::string_view method, std::string_view url, Pairs params) {
    if (const auto queryStart = url.find('?'); queryStart != std::string_view::npos) {
        appendQueryPairs(url.substr(queryStart + 1), params);
        url = url.substr(0, queryStart);
    }
    for (auto& [name, value] : params) {
        name = platform::percentEncode(name);
        value = platform::percentEncode(value);
    }
    // Sorting follows encoding because the order is that of the encoded text. Pairs compare by
    // name, then value, which settles repeated names.
    std::ranges::sort(params);

    std::vector<std::string> fields;
    for (const auto& [name, value] : params) {
        fields.push_back(platform::join({name, value}, "="));
    }
    // The joined fields are encoded a second time: a space is "%20" in a field and "%2520" here.
    return platform::toUpperCase(method) + "&" + platform::percentEncode(baseStringUri(url)) + "&" +
           platform::percentEncode(platform::join(fields, "&"));
}

std::string OAuthSignature::hmacSha1(std::string_view baseString, std::string_view consumerSecret,
                                     std::string_view tokenSecret) {
    // The "&" stays even when the token secret is empty: "abc" alone gives the key "abc&".
    const std::string key = platform::percentEncode(consumerSecret) + "&" + platform::percentEncode(tokenSecret);
    return platform::encodeBase64(platform::hmacSha1(platform::asBytes(key), platform::asBytes(baseString)));
}

} // namespace morvik
