/*
 * Restores a token from stored members; one that yields no text leaves its field unchanged.
 */
#include "morvik/services/oauth/OAuthToken.h"

namespace morvik {

void OAuthToken::restoreMembers(const platform::Value& members) {
    if (const std::string* key = members["key"].text()) {
        _key = *key;
    }
    if (const std::string* secret = members["secret"].text()) {
        _secret = *secret;
    }
}

} // namespace morvik
