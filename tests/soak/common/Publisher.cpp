/*
 * Answers the game's web requests with fixed replies, so that its online features can run without
 * a network. settings() gives the game made-up addresses, and answer() recognises them by parts of
 * the URL, so both must be changed together. Requests to the social graph go to a fake network,
 * whose replies the constructor fills in.
 */
#include "soak/common/Publisher.h"

#include "support/Pictures.h"
#include "support/ScriptedWeb.h"

namespace quorvane {
namespace {

constexpr const char* FRIEND_SCORES = R"({"data": [
    {"user": {"id": "1", "name": "Ann Lee"}, "score": 340},
    {"user": {"id": "2", "name": "Bartholomew Featherstone"}, "score": 12500}]})";
constexpr const char* TAGGABLE_FRIENDS =
    R"({"data": [{"id": "1", "name": "Ann Lee", "picture": {"data": {"url": "https://pictures.example/1"}}}]})";
constexpr const char* PORTRAIT = R"({"data": {"url": "https://pictures.example/1", "is_silhouette": false}})";
constexpr const char* OTHER_GAMES = R"([
    {"id": "a", "name": "Moon Golf", "link": "https://maker.example/a", "genre": "Sport",
     "description": "Putt in low gravity.", "logo": "logoA"},
    {"id": "b", "name": "Tea Rush", "link": "https://maker.example/b", "genre": "Puzzle",
     "description": "Serve it hot.", "logo": "logoB"}])";
constexpr const char* RATING_STATISTICS = R"({"popUpType": "ReviewStat", "message": "Players like us!", "score": 4.5})";
constexpr const char* SHORT_LINK = R"({"id": "https://short.example/q", "longUrl": "https://maker.example/download"})";

} // namespace

// The keys hold the method and the path with its API version, so a request for another version
// does not find its reply. The ids 1 and 2 are those of the friends in FRIEND_SCORES, and both get
// the same portrait.
Publisher::Publisher() {
    _network.replies["GET 1234/scores"] = platform::ScriptedWeb::ok(FRIEND_SCORES);
    _network.replies["GET v2.4/me/taggable_friends"] = platform::ScriptedWeb::ok(TAGGABLE_FRIENDS);
    _network.replies["GET v2.4/1/picture"] = platform::ScriptedWeb::ok(PORTRAIT);
    _network.replies["GET v2.4/2/picture"] = platform::ScriptedWeb::ok(PORTRAIT);
    _network.replies["POST v2.5/1234/activities"] = platform::ScriptedWeb::ok(R"({"success": true})");
}

ServiceSettings Publisher::settings() {
    const std::string site = "https://maker.example/";
    // The inner lists are filled by position, so they must follow the order in which the settings'
    // fields are declared.
    return {
        .scripts = {site + "promotion", site + "statistics", site + "rating", site + "feedback", site + "ads"},
        .pages = {site + "download", site + "form", site, site + "games"},
        .facebook = {morvik::FakeSocialNetwork::APP_ID, morvik::FakeSocialNetwork::APP_SECRET},
        .shortener = {"https://short.example/", "key"},
        .promotion = {"https://pictures.example/"},
        .admob = {"unit", "unit"},
        .chartBoost = {"app", "signature", "app", "signature"},
        .vungle = {"app", "app"},
    };
}

platform::WebReply Publisher::answer(const platform::WebRequest& request) {
    constexpr int PICTURE_SIZE = 8;

    const auto goesTo = [&request](std::string_view part) { return request.url.find(part) != std::string::npos; };
    if (request.url.starts_with(morvik::FacebookHosts::current().graph)) {
        // A graph request without a scripted reply is answered as if the host could not be
        // reached, not with an empty success.
        return _network(request).value_or(platform::ScriptedWeb::unreachable());
    }
    if (goesTo("//pictures.example/")) {
        // The picture is a real PNG, so the game can decode it like any other.
        const platform::Bytes picture = platform::encodePng(platform::solidBitmap(PICTURE_SIZE, PICTURE_SIZE));
        return platform::ScriptedWeb::ok(std::string(platform::asText(picture)));
    }
    // The first match wins. The rating, feedback and ads addresses match none of these and get an
    // empty text with a successful status.
    return platform::ScriptedWeb::ok(goesTo("//short.example/")      ? SHORT_LINK
                                     : goesTo(".example/promotion")  ? OTHER_GAMES
                                     : goesTo(".example/statistics") ? RATING_STATISTICS
                                                                     : "");
}

// Looks for the word in capitals anywhere in the message, so the rest of the wording may change,
// but an error that leaves it out is not recognised.
bool isAboutUnreadableReply(std::string_view uncaughtError) {
    return uncaughtError.find("JSON") != std::string_view::npos;
}

} // namespace quorvane
