/*
 * Tests how friend scores, taggable friends and score submissions turn Graph replies into list
 * rows, posts, alerts and callbacks. A token is stored up front, so requests normally run at once;
 * clearing it makes them wait for a login. Each test scripts replies, calls a service, lets the
 * traffic settle and then looks at the rows, the outcomes or the score held by the network.
 * Services are often dropped while a request is pending, which must not lose the reply.
 */
#include "morvik/services/gamecenter/facebook/FacebookGameService.h"
#include "platform/core/Json.h"
#include "platform/kit/list/List.h"
#include "support/SocialTest.h"

namespace morvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FacebookGameServiceTest : public SocialTest {
protected:
    static constexpr const char* NOT_SUBMITTED = "OOPS...: Unable to submit score.";

    FacebookGameServiceTest() { storeToken(); }

    // Builds a new service on each call, all sharing the same login, list and outcomes. The list
    // is handed over as a raw pointer, so the service does not own it.
    std::shared_ptr<FacebookGameService> service() {
        return platform::create<FacebookGameService>(
            *login, FacebookGameServiceOptions{.list = list.get(),
                                               .onAPICompletedFunc = [this] { outcomes.emplace_back("completed"); },
                                               .onAPIFailureFunc = [this] { outcomes.emplace_back("failed"); }});
    }

    void reply(const std::string& request, std::string body) {
        network.replies[request] = platform::ScriptedWeb::ok(std::move(body));
    }

    FacebookUserData& row(int index) { return *list->dataProvider()->itemAt(index).object<FacebookUserData>(); }

    std::shared_ptr<platform::List> list = platform::create<platform::List>();
    std::vector<std::string> outcomes;
};

TEST_F(FacebookGameServiceTest, SortsFriendsByScoreAndFetchesTheirPicturesAfterItWasDropped) {
    // The id ".." would step up a level in the picture's path, so no picture is requested for
    // Twenty.
    reply("GET 1234/scores", R"({"data": [{"user": {"id": "1", "name": "Ten"}, "score": 10},
                                          {"user": {"id": "2", "name": "Thirty"}, "score": 30},
                                          {"user": {"id": "..", "name": "Twenty"}, "score": 20}]})");
    reply("GET v2.4/2/picture", R"({"data": {"url": "https://photos.example/2"}})");

    auto asked = service();
    asked->requestFriendScores(true);
    // Ignored because the first request is still running; the network sees a single GET of the
    // scores.
    asked->requestFriendScores(true);
    asked.reset();
    EXPECT_THAT(namesIn(*list), ElementsAre("Loading..."));
    settle();

    EXPECT_THAT(namesIn(*list), ElementsAre("", "Thirty", "Twenty", "Ten"));
    // The header has index -1. The others keep their place in the reply, counted from 1, so Thirty
    // stays 2 although it is sorted to the top.
    EXPECT_THAT((std::array{row(0).index, row(1).index, row(2).index, row(3).index}), ElementsAre(-1, 2, 3, 1));
    EXPECT_THAT(graphRequests(), ElementsAre("GET 1234/scores", "GET v2.4/1/picture", "GET v2.4/2/picture"));
    EXPECT_EQ(row(1).source().url, "https://photos.example/2");
    // No picture was scripted for id 1, so the row of Ten is left without a source.
    EXPECT_FALSE(row(3).source());
}

TEST_F(FacebookGameServiceTest, AReplyMayOutliveTheList) {
    reply("GET 1234/scores", R"({"data": [{"user": {"id": "1"}, "score": 10}]})");
    reply("GET v2.4/1/picture", R"({"data": {"url": "https://photos.example/1"}})");
    service()->requestFriendScores(true);

    // The service and the list are both released before the reply arrives. The request still
    // completes, but there are no rows left to fill.
    list.reset();
    settle();

    EXPECT_THAT(outcomes, ElementsAre("completed"));
}

TEST_F(FacebookGameServiceTest, AReplyWithoutAListOfDataIsAFailure) {
    // One service serves all four bodies, so a failure also has to leave it ready for the next
    // request.
    const auto asked = service();
    for (const char* body : {"{}", R"({"data": {"0": {}}})", "null", ""}) {
        SCOPED_TRACE(body);
        outcomes.clear();
        reply("GET 1234/scores", body);
        reply("GET v2.4/me/taggable_friends", body);
        asked->requestFriendScores(true);
        asked->requestTaggableFriends(true);
        settle();
        EXPECT_THAT(outcomes, ElementsAre("failed", "failed"));
    }
    EXPECT_THAT(namesIn(*list), ElementsAre("Loading..."));
}

TEST_F(FacebookGameServiceTest, SortsTaggableFriendsByNameAndWarnsWhenTheyFillTheLimit) {
    reply("GET v2.4/me/taggable_friends", R"({"data": [{"name": "ann"}, {"name": "Zed"}, {"name": "Bob"}]})");

    service()->requestTaggableFriends(true, 4);
    settle();
    // The order is case-sensitive, with capitals before small letters, so Zed comes ahead of ann.
    EXPECT_THAT(namesIn(*list), ElementsAre("Bob", "Zed", "ann"));
    EXPECT_THAT(alerts(), IsEmpty());

    // Three names stay below a limit of 4 but fill a limit of 3, which is taken as a sign that the
    // list was cut short.
    service()->requestTaggableFriends(true, 3);
    settle();
    EXPECT_THAT(alerts(), ElementsAre(testing::StartsWith("LIST TOO LONG: You have more than 3 friends.\n")));
}

TEST_F(FacebookGameServiceTest, PostsAScoreUnlessTheStoredOneIsHigherOrUnknown) {
    const struct {
        const char* stored;
        unsigned score;
        bool isPosted;
    } cases[] = {
        {R"({"data": [{"score": 100}]})", 150, true},
        {R"({"data": [{"score": 100}]})", 99, false},
        {R"({"data": [{"score": 100}]})", 100, true},
        {R"({"data": []})", 0, true},
        {R"({"data": [{}]})", 150, false},
        {R"({"data": [{"score": "lots"}]})", 150, false},
    };
    for (const auto& [stored, score, isPosted] : cases) {
        // The scripted reply answers the read while storedScore records the post, so clearing it
        // shows whether this case posted.
        network.storedScore.reset();
        reply("GET me/scores", stored);
        const auto asked = service();
        asked->sumbitScore(true, FacebookGameService::TYPE_MAX, score);
        asked->sumbitScore(true, FacebookGameService::TYPE_REPLACE, 999); // ignored meanwhile
        settle();
        EXPECT_EQ(network.storedScore, isPosted ? std::optional<int>(score) : std::nullopt) << stored << score;
    }
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_THROW(service()->sumbitScore(true, FacebookGameService::TYPE_MIN, 1), platform::Error);
}

TEST_F(FacebookGameServiceTest, ScoresThatWaitedForALoginPostTheHighestOnce) {
    const struct {
        std::optional<int> stored;
        std::vector<unsigned> scores;
        std::vector<std::string> posts;
    } cases[] = {
        {std::nullopt, {50, 10}, {"50"}},
        {50, {60, 100, 80}, {"100"}},
        {100, {10, 100}, {"100"}},
        {200, {60, 100}, {}},
    };
    for (const auto& [stored, scores, posts] : cases) {
        SCOPED_TRACE(testing::PrintToString(scores));
        // Without a token the scores queue up until logIn. Each comes from a service of its own
        // that is dropped at once, so the waiting scores are merged across services: 60, 100 and
        // 80 over a stored 50 give one post of 100.
        login->clearToken();
        network.storedScore = stored;
        // Forgets the requests of the previous case, so that only posts from this login are
        // counted.
        network.accepted.clear();
        for (const unsigned score : scores) {
            service()->sumbitScore(true, FacebookGameService::TYPE_MAX, score);
        }

        logIn();

        std::vector<std::string> posted;
        for (const auto& request : network.accepted) {
            if (request.method == "POST") {
                posted.push_back(platform::queryOf(request.url).at("score"));
            }
        }
        EXPECT_EQ(posted, posts);
    }
}

TEST_F(FacebookGameServiceTest, OffersToRetryAFailedReadAndAFailedPost) {
    // The entry is a number and not an object, so the read fails before anything is posted.
    reply("GET me/scores", R"({"data": [5]})");
    reply("POST me/scores", R"({"success": false})");
    service()->sumbitScore(false, FacebookGameService::TYPE_MAX, 70);
    settle();
    EXPECT_THAT(alerts(), ElementsAre(NOT_SUBMITTED));

    // The read now gets the network's own answer, and the retry gets as far as the post, whose
    // "success": false counts as a failure.
    network.replies.erase("GET me/scores");
    tapButton("Retry");
    settle();
    EXPECT_THAT(alerts(), ElementsAre(NOT_SUBMITTED));

    network.replies.clear();
    tapButton("Retry");
    settle();
    EXPECT_EQ(network.storedScore, 70);
    // Two attempts failed, but the callbacks report one failure and then the success.
    EXPECT_THAT(outcomes, ElementsAre("failed", "completed"));

    service()->deleteScore(true);
    settle();
    EXPECT_EQ(network.storedScore, std::nullopt);
}

TEST_F(FacebookGameServiceTest, RowsReadOnlySoundScoresAndWebPictures) {
    // Fractions are cut off and numeric strings accepted. 4294967297 is 2^32 + 1 and wraps to 1 in
    // 32 bits. Anything that gives no finite number becomes -1.
    const std::pair<const char*, int> scores[] = {{"12.7", 12}, {"\"15\"", 15},       {"4294967297", 1},
                                                  {"null", -1}, {"\"Infinity\"", -1}, {"[3]", -1}};
    for (const auto& [json, score] : scores) {
        EXPECT_EQ(FacebookUserScoreData::scoreOf(platform::Value::Map{{"score", platform::parseJson(json)}}), score)
            << json;
    }

    const auto fallback = platform::Texture::empty(1, 1);
    // Wraps the picture's JSON in the shape of a friend's entry and returns what the row would
    // display.
    const auto source = [](platform::TexturePtr texture, const std::string& picture) {
        return FacebookUserData(0, texture, platform::parseJson(R"({"picture": {"data": )" + picture + "}}"), false)
            .source();
    };
    const std::string silhouette = R"({"url": "http://a.example/s", "is_silhouette": true})";
    EXPECT_EQ(source(fallback, R"({"url": "http://a.example/p"})").url, "http://a.example/p");
    // A silhouette is only a placeholder, so the row's own texture is preferred; without one, the
    // silhouette's address is used after all.
    EXPECT_EQ(source(fallback, silhouette).texture, fallback);
    EXPECT_EQ(source(nullptr, silhouette).url, "http://a.example/s");
    // Only web addresses are accepted as pictures, so a file address leaves the row without a
    // source.
    EXPECT_FALSE(source(nullptr, R"({"url": "file:///etc/passwd"})"));
}

} // namespace
} // namespace morvik
