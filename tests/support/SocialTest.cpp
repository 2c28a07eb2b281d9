/*
 * Connects the application's login to a fake network and gives tests short ways to log in, run
 * frames and read the stage. The constructor routes the requests before it makes the login, and
 * `logIn` relies on `settle` to run the frames in which the network answers.
 */
#include "support/SocialTest.h"

#include "morvik/data/renderers/IListItemData.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "platform/kit/list/List.h"
#include "platform/stage/Runtime.h"

#include <algorithm>

namespace morvik {

SocialTest::SocialTest(const platform::TestHostOptions& options) : ThemeTest(options) {
    // Passed by reference, so that requests reach the fixture's own `network`, whose `accepted`
    // list `graphRequests` reads.
    testHost.peer.on("facebook.com/", std::ref(network));
    makeLogin();
}

void SocialTest::makeLogin(FacebookOAuthOptions options) {
    login = platform::create<FacebookOAuth>("Log in", "Input Pin:", FakeSocialNetwork::REDIRECT,
                                            OAuthConsumer{FakeSocialNetwork::APP_ID, FakeSocialNetwork::APP_SECRET},
                                            std::move(options));
    for (const std::string_view type : {platform::Event::COMPLETE, platform::Event::CLOSE}) {
        // Captures `type` by value, because the listener outlives the loop. Events noted from an
        // earlier login stay in the list.
        login->addEventListener(type, [this, type] { loginEvents.emplace_back(type); });
    }
}

void SocialTest::storeToken() {
    login->setToken(platform::create<OAuthToken>(FakeSocialNetwork::USER_TOKEN));
}

void SocialTest::logIn() {
    login->start(false);
    // Plays the browser's return to the application, so the login has to be started first.
    platform::runtime().invoke(FakeSocialNetwork::RETURN_LINK);
    settle();
}

void SocialTest::settle() {
    constexpr int LONGEST_CHAIN = 15; // each frame answers one request of a chain
    // The count is fixed, so a chain that needs more frames is still unfinished afterwards.
    for (int i = 0; i < LONGEST_CHAIN; ++i) {
        frame();
    }
}

bool SocialTest::shows(std::string_view text) {
    frame();
    const auto texts = shownTexts();
    // Compares whole texts; a part of a longer text does not count.
    return std::ranges::find(texts, text) != texts.end();
}

void SocialTest::tapButton(std::string_view label) {
    frame();
    // Qualified, because the plain name would call this method again.
    ThemeTest::tapButton(label);
}

std::vector<std::string> SocialTest::namesIn(const platform::List& list) {
    std::vector<std::string> names;
    for (const platform::Value& item : list.dataProvider()->items()) {
        names.push_back(item.object<IListItemData>()->label());
    }
    return names;
}

std::vector<std::string> SocialTest::graphRequests() const {
    std::vector<std::string> lines;
    for (const platform::WebRequest& request : network.accepted) {
        lines.push_back(request.method + " " + platform::pathOf(request.url));
    }
    return lines;
}

} // namespace morvik
