/*
 * Drives a loader that sends web requests one at a time, with a scripted web in place of the
 * network and time that moves only as the test steps it. OutcomeLog writes results as lines;
 * outcomes() lets time pass and takes those lines. The tests cover the order of the queue, the two
 * ways in which failed requests are retried, and what a listener may do to the loader from within
 * a callback.
 */
#include "morvik/services/requestURL/RequestLoader.h"
#include "support/Pictures.h"
#include "support/RuntimeTest.h"
#include "support/WebForms.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

using platform::ScriptedWeb;
using testing::ElementsAre;
using testing::IsEmpty;

struct OutcomeLog : IRequestLoaderListener {
    void onComplete(platform::Event& event) override { note("ok ", event); }
    void onError(platform::Event* event) override {
        // Null stands for a request that was refused before it was sent, so there is no target to
        // name.
        if (event) {
            note("failed ", *event);
        } else {
            lines.emplace_back("refused");
        }
    }

    // Adds the line before it runs `afterEach`, so the outcome is kept even when that callback
    // throws or destroys the loader.
    void note(const std::string& outcome, const platform::Event& event) {
        lines.push_back(outcome + platform::pathOf(dynamic_cast<platform::WebLoader&>(*event.target()).request().url));
        afterEach();
    }

    std::vector<std::string> lines;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> afterEach = [] {};
};

class RequestLoaderTest : public platform::RuntimeTest {
protected:
    RequestLoaderTest() {
        testHost.peer.on("/", ScriptedWeb::ok("text"));
        // bad1 and bad2 match both rules and must fail, so this narrower rule has to win over the
        // one above.
        testHost.peer.on("/bad", ScriptedWeb::unreachable());
    }

    static RequestLoader::Request request(const std::string& path, std::string contentType = {}) {
        return std::make_shared<platform::WebRequest>(
            platform::WebRequest{.url = "https://peer.example/" + path, .contentType = std::move(contentType)});
    }

    /// The outcomes of the next seconds.
    std::vector<std::string> outcomes(double seconds = 1) {
        step(seconds, 0.1);
        return std::exchange(log.lines, {});
    }

    OutcomeLog log;
};

TEST_F(RequestLoaderTest, SendsOneAtATimeAndQueuesARequestOnce) {
    RequestLoader loader(&log);
    const auto second = request("b");

    // The loader knows a repeat by the object, not by the address: `second` is queued once, while
    // the separate request for b is sent too. The request without an address is refused at once,
    // ahead of the first reply.
    for (const auto& each :
         {request("a"), second, second, request("b"), std::make_shared<const platform::WebRequest>()}) {
        loader.load(each);
    }

    EXPECT_EQ(testHost.peer.requests.size(), 1U);
    EXPECT_TRUE(loader.isBusy());
    EXPECT_THAT(outcomes(), ElementsAre("refused", "ok a", "ok b", "ok b"));
    EXPECT_FALSE(loader.isBusy() || loader.hasPendingRequests());
}

TEST_F(RequestLoaderTest, WithoutAPeriodTheNextRequestRetriesTheFailedOnesFirst) {
    RequestLoader loader(&log);
    loader.load(request("bad1"));
    loader.load(request("bad2"));
    // Without a period no timer retries, so 100 seconds bring one failure for each request.
    EXPECT_THAT(outcomes(100), ElementsAre("failed bad1", "failed bad2"));

    loader.load(request("a"));

    EXPECT_THAT(outcomes(), ElementsAre("failed bad1", "failed bad2", "ok a"));
}

TEST_F(RequestLoaderTest, WithAPeriodFailedRequestsWaitForATimerThatKeepsItsPhase) {
    RequestLoader loader(&log, 1);
    loader.load(request("bad1"));
    EXPECT_THAT(outcomes(30), ElementsAre("failed bad1"));
    // bad1 failed just after the start. Loading this at 30 seconds neither retries it nor restarts
    // the timer: nothing more happens up to second 59, and the retry comes at 60, within the next
    // two.
    loader.load(request("a"));
    EXPECT_THAT(outcomes(29), ElementsAre("ok a"));
    EXPECT_THAT(outcomes(2), ElementsAre("failed bad1"));

    testHost.peer.on("/bad1", ScriptedWeb::ok(""));
    EXPECT_THAT(outcomes(90), ElementsAre("ok bad1"));

    loader.load(request("bad2")); // the timer has stopped, and starts afresh
    // These 59 seconds begin at 151. Had the old timer kept running, its tick at 180 would fall
    // within them and add a second line.
    EXPECT_THAT(outcomes(59), ElementsAre("failed bad2"));
    EXPECT_THAT(outcomes(2), ElementsAre("failed bad2"));
}

TEST_F(RequestLoaderTest, AListenerMayQueueMoreAndMayThrow) {
    RequestLoader loader(&log);
    const auto late = request("late");
    // The same object is loaded after each outcome, its own included, yet it is sent once: it
    // still counts as known while its completion is being reported.
    log.afterEach = [&] {
        loader.load(late);
        throw platform::Error("listener");
    };

    loader.load(request("a"));
    loader.load(request("bad"));

    EXPECT_THAT(outcomes(), ElementsAre("ok a", "failed bad", "ok late"));
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("listener", "listener", "listener"));
    EXPECT_FALSE(loader.isBusy());
}

TEST_F(RequestLoaderTest, DecodesPicturesAndKeepsWhatCannotBeDecodedForTheNextPass) {
    testHost.peer.on("/logo", ScriptedWeb::ok(std::string(platform::asText(encodePng(platform::solidBitmap(6, 3))))));
    RequestLoader loader(&log, 1);

    // The reply arrives, but its text is not a picture, so it is reported as failed and kept for
    // the timer.
    loader.load(request("words", "binary"));
    loader.load(request("logo", "image/png"));

    EXPECT_THAT(outcomes(), ElementsAre("failed words", "ok logo"));
    EXPECT_EQ(loader.loader().bitmap().width, 6);
    EXPECT_TRUE(loader.hasPendingRequests());
    EXPECT_THAT(outcomes(60), ElementsAre("failed words"));
}

TEST_F(RequestLoaderTest, StopsWhenItsListenerReleasesIt) {
    const std::pair<const char*, const char*> cases[] = {{"a", "ok a"}, {"bad", "failed bad"}};
    for (const auto& [first, outcome] : cases) {
        for (const bool isShared : {true, false}) {
            SCOPED_TRACE(std::string(first) + (isShared ? ", shared" : ", owned alone"));
            std::shared_ptr<RequestLoader> loader =
                isShared ? platform::create<RequestLoader>(&log)
                         : std::shared_ptr<RequestLoader>(std::make_unique<RequestLoader>(&log));
            // Drops the last reference held here while the loader is still inside its own
            // callback.
            log.afterEach = [&loader] { loader.reset(); };
            // The list grows over the four passes, so the count is taken relative to this point; b
            // must never go out.
            const std::size_t sent = testHost.peer.requests.size();

            loader->load(request(first));
            loader->load(request("b"));

            EXPECT_THAT(outcomes(), ElementsAre(outcome));
            EXPECT_EQ(testHost.peer.requests.size(), sent + 1);
        }
    }
}

TEST_F(RequestLoaderTest, ItsReplyAndItsTimerMayOutliveIt) {
    {
        RequestLoader loader(&log, 1);
        loader.load(request("bad"));
        outcomes();
        // Still in flight when the scope ends, while bad waits for the timer. Within 70 seconds
        // both would have shown up in the log.
        loader.load(request("a"));
    }

    EXPECT_THAT(outcomes(70), IsEmpty());
    EXPECT_EQ(testHost.peer.requests.size(), 2U);
}

} // namespace
} // namespace morvik
