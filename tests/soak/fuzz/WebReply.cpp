// The input is a letter that picks the request, "+" for a reply of success or anything else for a failure, and the
// reply's body. All other requests are answered well.

#include "morvik/display/managers/promote/PromoteManager.h"
#include "morvik/services/gamecenter/facebook/FacebookGameService.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "morvik/services/shortenURL/GooGlManager.h"
#include "morvik/services/tracking/FacebookAnalytics.h"
#include "platform/kit/list/List.h"
#include "soak/common/Publisher.h"
#include "soak/fuzz/Fuzzing.h"
#include "support/TestRuntime.h"

#include <array>

namespace quorvane {
namespace {

// Sets off each kind of request that the game makes. The login and the list are members because
// they must outlive the call that asks: replies arrive in later frames.
struct Asker {
    std::shared_ptr<morvik::FacebookOAuth> login = createLogin();
    std::shared_ptr<platform::List> list = platform::create<platform::List>();

    void logIn() {
        login->start(false);
        platform::runtime().invoke(morvik::FakeSocialNetwork::RETURN_LINK);
    }

    // The token is set first, so that the service finds a login that already has one. The service
    // takes the login by reference and the list as a plain pointer, so both have to outlive it.
    std::shared_ptr<morvik::FacebookGameService> gameService() {
        login->setToken(platform::create<morvik::OAuthToken>(morvik::FakeSocialNetwork::USER_TOKEN));
        return platform::create<morvik::FacebookGameService>(*login,
                                                             morvik::FacebookGameServiceOptions{.list = list.get()});
    }

    void listScores() { gameService()->requestFriendScores(false); }
    void listFriends() { gameService()->requestTaggableFriends(false); }
    void submitScore() { gameService()->sumbitScore(false, morvik::FacebookGameService::TYPE_MAX, 10); }

    void promote() {
        // These are the settings that fuzz installs, so an Asker may promote or shorten only after
        // that.
        const ServiceSettings& settings = ServiceSettings::current();
        platform::create<morvik::PromoteManager>(settings.scripts.promotion, settings.promotion.logoHost, "own", list,
                                                 0);
    }

    void shorten() {
        const ServiceSettings& settings = ServiceSettings::current();
        platform::create<morvik::GooGlManager>(settings.shortener.host, "key")
            ->getShortenURL(settings.pages.download, {});
    }

    void track() {
        const auto analytics =
            platform::create<morvik::FacebookAnalytics>("v2.5", morvik::FakeSocialNetwork::APP_ID, nullptr, true);
        analytics->setActivated(true);
        analytics->sendAppEvent({morvik::FacebookAnalytics::getMobileActivateAppEvent()});
    }
};

// A piece of a URL, and the method that leads to a request whose URL contains it.
struct Endpoint {
    const char* urlPart;
    void (Asker::*ask)();
};

// The position is the meaning of the input's first letter, so reordering the entries changes what
// saved inputs test. Three entries share submitScore, because submitting one score leads to all
// three of those requests, and each is spoilt in turn.
constexpr std::array ENDPOINTS{
    Endpoint{"oauth/access_token", &Asker::logIn},       // a
    Endpoint{"client_credentials", &Asker::submitScore}, // b
    Endpoint{"debug_token", &Asker::submitScore},        // c
    Endpoint{"me/scores", &Asker::submitScore},          // d
    Endpoint{"1234/scores", &Asker::listScores},         // e
    Endpoint{"/picture?", &Asker::listScores},           // f
    Endpoint{"taggable_friends", &Asker::listFriends},   // g
    Endpoint{"/promotion", &Asker::promote},             // h
    Endpoint{"pictures.example", &Asker::promote},       // i
    Endpoint{"short.example", &Asker::shorten},          // j
    Endpoint{"/activities", &Asker::track},              // k
};

} // namespace

void fuzz(platform::ByteView input) {
    constexpr int LONGEST_CHAIN = 8; // each frame answers one request of a chain

    // The letter and the sign are needed; the body may be empty.
    if (input.size() < 2) {
        return;
    }
    // The cast keeps the index from being negative, and the remainder brings any byte into the
    // table. 'a' gives 0 and 'l' gives 11, which wraps to 0 again; 'A' gives -32, which becomes
    // 224 and picks entry 4.
    const Endpoint& endpoint = ENDPOINTS.at(static_cast<std::uint8_t>(input[0] - 'a') % ENDPOINTS.size());
    platform::WebReply reply{.status = input[1] == '+' ? 200 : 400,
                             .body = std::string(platform::asText(input.subspan(2)))};

    // The publisher and the flag are declared before the runtime, so they are destroyed after it:
    // the handlers below refer to them for as long as it lives.
    Publisher publisher;
    bool wasAsked = false;
    platform::TestRuntime run;
    run.drawsFrames = false;
    run.startEngine();
    Publisher::settings().install();
    run.testHost.peer.on("", [&](const platform::WebRequest& request) { return publisher.answer(request); });
    // The reply under test goes to the chosen request, and the flag records that it was really
    // asked for.
    run.testHost.peer.on(endpoint.urlPart, [&](const platform::WebRequest&) {
        wasAsked = true;
        return reply;
    });

    Asker asker;
    (asker.*endpoint.ask)();
    // A request can depend on the reply to the one before, so a single frame would not reach the
    // end of a chain.
    for (int frame = 0; frame < LONGEST_CHAIN; ++frame) {
        run.frame();
    }
    // Without this, a changed URL or an earlier step that stops the chain would leave the input
    // unused and the run would still pass. The message is the missing piece of the URL.
    require(wasAsked, endpoint.urlPart);
    // A garbled reply may be reported as unreadable, but an error of any other kind breaks the
    // rule.
    for (const std::string& error : run.takeUncaughtErrors()) {
        require(isAboutUnreadableReply(error), error);
    }
}

} // namespace quorvane
