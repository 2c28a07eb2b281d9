/*
 * Checks the Graph API wrapper at three points: the URLs it builds, what becomes of requests made
 * without a usable login, and the alerts it shows for error replies. Calls go through the
 * fixture's login, which supplies the token, to a scripted network that records what it accepted.
 * Requests are queued first and then settled, so the assertions see finished exchanges.
 */
#include "morvik/services/api/facebook/FacebookGraphicAPI.h"
#include "morvik/services/api/facebook/FacebookPostParams.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "support/SocialTest.h"

namespace morvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FacebookGraphTest : public SocialTest {
protected:
    using Graph = FacebookGraphicAPI;
};

TEST_F(FacebookGraphTest, BuildsEachRequestWithTheTokenEncodedOnce) {
    // The stored token contains a bar, a plus and a percent sign. Encoded once it reads
    // "user%7Ctoken%2B1%25"; a second pass would turn "%7C" into "%257C".
    storeToken();
    const Params post =
        FacebookPostParams::feed("a&b", {.link = FacebookPostParams::feedLink("L"), .tags = {"1", "2"}});

    Graph::feed(*login, true, Graph::POST, post);
    // The same parameters are passed with GET as with POST above, but the expected photos URL
    // carries just the token.
    Graph::photos(*login, true, Graph::GET, post);
    Graph::score(*login, true, Graph::GET, 0, Params().addParam("fields", "score"));
    Graph::score(*login, true, Graph::DELETE);
    Graph::getInvitableFriends(*login, true);
    // The id is encoded as a single path segment, so its slash, question mark and hash cannot
    // change the path or start a query.
    Graph::getProfilePicture(*login, true, "../me?x=#");
    Graph::getProfilePicture(*login, true, "7", {}, true);
    // Percent-encoding leaves dots alone, so ".." would still mean the parent path and is refused
    // with an exception. It adds nothing to the accepted requests, and neither does the
    // unsupported method below.
    EXPECT_THROW(Graph::getProfilePicture(*login, true, ".."), platform::Error);
    EXPECT_THROW(Graph::score(*login, true, "PUT"), platform::Error);
    settle();

    std::vector<std::string> sent;
    for (const auto& request : network.accepted) {
        sent.push_back(request.method + " " + request.url);
    }
    const std::string root = " https://graph.facebook.com/";
    const std::string token = "?access_token=user%7Ctoken%2B1%25";
    EXPECT_THAT(sent,
                ElementsAre("POST" + root + "me/feed" + token + "&link=L&message=a%26b&tags=1%2C2",
                            "GET" + root + "me/photos" + token, "GET" + root + "me/scores" + token + "&fields=score",
                            "DELETE" + root + "me/scores" + token, "GET" + root + "v2.4/me/invitable_friends" + token,
                            "GET" + root + "v2.4/..%2Fme%3Fx%3D%23/picture" + token + "&redirect=false",
                            "GET" + root + "v2.4/7/picture" + token));
}

TEST_F(FacebookGraphTest, ASilentRequestWaitsForALoginButIsDroppedByAFailedCheck) {
    login->setToken(platform::create<OAuthToken>("expired"));
    // This request is dropped when the check of the expired token fails, so it never appears, not
    // even after the later logins.
    Graph::feed(*login, true, Graph::GET);
    settle();
    // With the bad token gone, this silent request waits for a login instead of failing.
    const auto waiting = Graph::score(*login, true, Graph::GET);
    settle();
    EXPECT_THAT(graphRequests(), IsEmpty());

    logIn();
    waiting->resend(); // does nothing, as it was silent
    // A second login must not send the waiting request again, so one "GET me/scores" is expected
    // in total.
    logIn();

    EXPECT_THAT(graphRequests(), ElementsAre("GET me/scores"));
}

TEST_F(FacebookGraphTest, ExplainsTheErrorThatAFailureNames) {
    storeToken();
    // A code counts the same as text or as a number. A null alert marks bodies that name no usable
    // error, for which nothing is shown.
    const std::pair<const char*, const char*> alertByBody[] = {
        {R"({"error": {"code": "200"}})", "PENDING SERVICE: Sorry, Facebook is still reviewing"},
        {R"({"error": {"code": 200}})", "PENDING SERVICE"},
        {R"({"error": {"code": 4, "message": "Bad token user|token+1%"}})",
         "NOT SHARED: Sorry, cannot share due to an error (error code #4)."},
        {R"({"error": "none"})", nullptr},
        {"<html>", nullptr},
    };
    for (const auto& [body, alert] : alertByBody) {
        SCOPED_TRACE(body);
        network.replies["POST me/feed"] = platform::WebReply{.status = 403, .body = body};
        Graph::feed(*login, true, Graph::POST);
        settle();
        if (alert) {
            EXPECT_THAT(alerts(), ElementsAre(testing::StartsWith(alert)));
            tapButton("OK");
        }
        // Checked after the alert is dismissed, so a second alert for the same failure would be
        // noticed and none carries over to the next body.
        EXPECT_THAT(alerts(), IsEmpty());
    }
    EXPECT_TRUE(hasLogged("Action failed"));
    // The third body quotes the token in its message, and that must not reach the log.
    EXPECT_FALSE(hasLogged("token+1"));
}

} // namespace
} // namespace morvik
