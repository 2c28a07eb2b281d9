#pragma once

#include "platform/host/WebTransport.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace morvik {

/// The social network's graph as docs/services.md describes it. Like the real one, it refuses wrong credentials.
class FakeSocialNetwork {
public:
    static constexpr const char* APP_ID = "1234";
    static constexpr const char* APP_SECRET = "0123456789abcdef0123456789abcdef";
    static constexpr const char* REDIRECT = "fb1234://authorize/";
    /// The app link that the login dialog answers with.
    static constexpr const char* RETURN_LINK = "fb1234://authorize/?code=Good-code_1#_=_";
    /// Both hold characters that need encoding, so that doing it twice or not at all shows.
    static constexpr const char* USER_TOKEN = "user|token+1%";
    static constexpr const char* APP_TOKEN = "1234|app/token";

    std::optional<platform::WebReply> operator()(const platform::WebRequest& request);

    /// Replies by method and path, as in "GET 1234/scores". They take the place of the built-in ones;
    /// none lets the request hang.
    std::map<std::string, std::optional<platform::WebReply>> replies;
    /// The player's; none before the first post.
    std::optional<int> storedScore;
    /// The graph requests that carried the user's token.
    std::vector<platform::WebRequest> accepted;

private:
    platform::WebReply answerScores(const platform::WebRequest& request);
};

} // namespace morvik
