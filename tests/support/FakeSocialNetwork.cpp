/*
 * Plays the social network's server in memory. A request passes through a fixed order of steps:
 * noting it if it bears the user's token, a reply arranged by the test, the two token paths, and
 * last the paths open only to the user. The score outlives each request, so a later GET sees what
 * a POST stored.
 */
#include "support/FakeSocialNetwork.h"

#include "platform/core/Encoding.h"
#include "support/ScriptedWeb.h"
#include "support/WebForms.h"

#include <fmt/core.h>

namespace morvik {
namespace {

platform::WebReply graphRefusal() {
    return {.status = 400, .body = R"({"error": {"code": 190}})"};
}

platform::WebReply issueToken(platform::FormFields query) {
    using Network = FakeSocialNetwork;
    // An app needs only its id and secret, while a user's token also takes the right code and
    // redirect address.
    const bool isForApp = query["grant_type"] == "client_credentials";
    if (query["client_id"] != Network::APP_ID || query["client_secret"] != Network::APP_SECRET ||
        (!isForApp && (query["code"] != "Good-code_1" || query["redirect_uri"] != Network::REDIRECT))) {
        return graphRefusal();
    }
    return platform::ScriptedWeb::ok(
        fmt::format("access_token={}&expires=5183999",
                    platform::percentEncode(isForApp ? Network::APP_TOKEN : Network::USER_TOKEN)));
}

} // namespace

std::optional<platform::WebReply> FakeSocialNetwork::operator()(const platform::WebRequest& request) {
    const std::string path = platform::pathOf(request.url);
    platform::FormFields query = platform::queryOf(request.url);
    const bool isUser = query["access_token"] == USER_TOKEN;
    if (isUser) {
        accepted.push_back(request);
    }

    // Looked up before any token is checked, so an arranged reply wins even where the request
    // would be refused. A key looks like "GET me/scores".
    if (const auto given = replies.find(request.method + " " + path); given != replies.end()) {
        return given->second;
    }
    if (path == "oauth/access_token") {
        return issueToken(query);
    }
    if (path == "debug_token" && query["access_token"] == APP_TOKEN) {
        return platform::ScriptedWeb::ok(
            fmt::format(R"({{"data": {{"is_valid": {}}}}})", query["input_token"] == USER_TOKEN));
    }
    if (!isUser) {
        return graphRefusal();
    }
    return path == "me/scores" ? answerScores(request) : platform::ScriptedWeb::ok("{}");
}

platform::WebReply FakeSocialNetwork::answerScores(const platform::WebRequest& request) {
    if (request.method == "GET") {
        return platform::ScriptedWeb::ok(storedScore ? fmt::format(R"({{"data": [{{"score": {}}}]}})", *storedScore)
                                                     : R"({"data": []})");
    }
    // Any method but GET clears the score first, and only POST sets a new one, from the address
    // and not the body. A lower score thus replaces a higher one.
    storedScore.reset();
    if (request.method == "POST") {
        storedScore = std::stoi(platform::queryOf(request.url).at("score"));
    }
    return platform::ScriptedWeb::ok(R"({"success": true})");
}

} // namespace morvik
