/*
 * Drives the Twitter login through a scripted web page and checks which visited addresses may
 * supply the verifier for the access token request.
 */
#include "morvik/services/api/twitter/TwitterOAuth.h"
#include "support/ScriptedWebPage.h"
#include "support/SocialTest.h"

namespace morvik {
namespace {

class TwitterLoginTest : public SocialTest {};

TEST_F(TwitterLoginTest, TakesAVerifierOnlyFromTheRedirectAddress) {
    testHost.peer.on("oauth/request_token", platform::ScriptedWeb::ok("oauth_token=request"));
    const auto twitter = platform::create<TwitterOAuth>("", "", "https://game.example/in", OAuthConsumer{"k", "s"});
    // In the first row the filled verifier wins over the empty one before it. The others have no
    // verifier, a changed dot, or the redirect address merely inside a query, and what they carry
    // is not used.
    const std::pair<const char*, const char*> verifierByPage[] = {
        {"https://game.example/in?oauth_verifier=&oauth_verifier=v-1_x&more=1", "v-1_x"},
        {"https://game.example/in?denied=1", "200"},
        {"https://gameXexample/in?oauth_verifier=forged", "200"},
        {"https://evil.example/?https://game.example/in&oauth_verifier=forged", "200"},
    };
    for (const auto& [address, verifier] : verifierByPage) {
        SCOPED_TRACE(address);
        testHost.peer.requests.clear();
        platform::ScriptedWebPage::install();
        twitter->start(false);
        settle();

        auto* page = platform::ScriptedWebPage::latest();
        page->visit("https://api.twitter.com/login");
        page->visit(address);

        // The first request asks for the request token, the second trades it in with the verifier.
        ASSERT_EQ(testHost.peer.requests.size(), 2U);
        EXPECT_EQ(platform::fieldsOf(testHost.peer.requests[1].body)["oauth_verifier"], verifier);
    }
}

} // namespace
} // namespace morvik
