/*
 * Checks OAuth 1.0 signing against the worked examples of RFC 5849, and the reading of tokens from
 * form-encoded replies. Signing has two stages, which the first test joins: baseString normalises
 * the method, the address and the parameters into one text, and hmacSha1 signs that text with the
 * consumer and token secrets. The second test looks at the first stage alone, which helps to tell
 * a wrong base string from a wrong digest.
 */
#include "morvik/services/oauth/OAuthSignature.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "morvik/services/oauth/OAuthUtil.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

// RFC 5849, section 1.2.
TEST(OAuthSignatureTest, SignsTheThreeRequestsOfTheRfc) {
    const auto sign = [](const char* method, const char* url, OAuthSignature::Pairs params, const char* tokenSecret) {
        // These two parameters are common to the three requests. Appending them is enough, because
        // the base string sorts the parameters.
        params.insert(params.end(),
                      {{"oauth_consumer_key", "dpf43f3p2l4k3l03"}, {"oauth_signature_method", "HMAC-SHA1"}});
        return OAuthSignature::hmacSha1(OAuthSignature::baseString(method, url, params), "kd94hf93k423kf44",
                                        tokenSecret);
    };

    EXPECT_EQ(sign("POST", "https://photos.example.net/initiate",
                   {{"oauth_timestamp", "137131200"},
                    {"oauth_nonce", "wIjqoS"},
                    {"oauth_callback", "http://printer.example.com/ready"}},
                   ""),
              "74KNZJeDHnMBp0EMJ9ZHt/XKycU=");
    EXPECT_EQ(sign("POST", "https://photos.example.net/token",
                   {{"oauth_token", "hh8y41x9cueuliin"},
                    {"oauth_timestamp", "137131201"},
                    {"oauth_nonce", "walatlh"},
                    {"oauth_verifier", "hfdp7dh39dks9884"}},
                   "hdhd0244k9j7ao03"),
              "gKgrFCywp7rO0OXSjdot/IHF7IU=");
    // file and size stand only in the address, so the signature matches only if baseString adds
    // them to the parameters.
    EXPECT_EQ(sign("GET", "http://photos.example.net/photos?file=vacation.jpg&size=original",
                   {{"oauth_token", "nnpp935s01sl7vtp"}, {"oauth_timestamp", "137131202"}, {"oauth_nonce", "chapoH"}},
                   "pfkkdhi9sl3r4s00"),
              "MdpQcU8iPSUjWoN/UDMsK2sui9I=");
}

// RFC 5849, sections 3.4.1.1 and 3.4.1.2.
TEST(OAuthSignatureTest, BuildsTheBaseStringsOfTheRfc) {
    // The method is raised to upper case, and a3 occurs twice, ordered by value: `2 q` before `a`.
    // The value %3D%253D is decoded to =%3D, encoded to %3D%253D again, and encoded once more
    // within the base string to %253D%25253D.
    EXPECT_EQ(OAuthSignature::baseString("post", "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b",
                                         {{"oauth_consumer_key", "9djdj82h48djs9d2"},
                                          {"oauth_token", "kkg2d1bg8f75shh5"},
                                          {"oauth_signature_method", "HMAC-SHA1"},
                                          {"oauth_timestamp", "137131201"},
                                          {"oauth_nonce", "7d8f3e4a"},
                                          {"c2", ""},
                                          {"a3", "2 q"}}),
              "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q"
              "%26a3%3Da%26b5%3D%253D%25253D%26c%2540%3D%26c2%3D%26oauth_consumer_"
              "key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_m"
              "ethod%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkk"
              "9d7dh3k39sjv7");
    // Scheme and host are lowered and the default port 80 is dropped, but the path keeps its case.
    EXPECT_EQ(OAuthSignature::baseString("GET", "HTTP://EXAMPLE.COM:80/r%20v/X?id=123", {}),
              "GET&http%3A%2F%2Fexample.com%2Fr%2520v%2FX&id%3D123");
    // Port 8080 is not the default for https and stays; the missing path becomes a slash.
    EXPECT_EQ(OAuthSignature::baseString("GET", "https://www.example.net:8080?q=1", {}),
              "GET&https%3A%2F%2Fwww.example.net%3A8080%2F&q%3D1");
}

TEST(OAuthUtilTest, ReadsATokenFromFormPairs) {
    // A later access_token does not replace an oauth_token, the last of two access_tokens wins,
    // and values stay percent-encoded. A reply without a token still gives an object with empty
    // texts, not null.
    const struct {
        const char* reply;
        const char* key;
        const char* secret;
    } cases[] = {
        {"oauth_token_secret=s&oauth_token=k&oauth_callback_confirmed=true", "k", "s"},
        {"oauth_token=x&access_token=a=b&token", "x", ""},
        {"access_token=first&access_token=a%7Cb", "a%7Cb", ""},
        {"<html>", "", ""},
    };
    for (const auto& [reply, key, secret] : cases) {
        const auto token = OAuthUtil::getTokenFromResponse(reply);
        EXPECT_EQ(token->key(), key) << reply;
        EXPECT_EQ(token->secret(), secret) << reply;
    }
}

} // namespace
} // namespace morvik
