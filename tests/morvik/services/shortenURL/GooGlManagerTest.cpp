/*
 * Exercises a URL shortener that binds the long address to an object's property at once and
 * replaces it when the short one arrives. Most replies are given by hand through answer() and
 * fail(), so a test can look at the state in between. A known short address survives restart(),
 * and a failed one waits for a retry.
 */
#include "morvik/data/values/Url.h"
#include "morvik/services/shortenURL/GooGlManager.h"
#include "platform/core/Json.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

using platform::ScriptedWeb;
using testing::ElementsAre;

class GooGlManagerTest : public platform::RuntimeTest {
protected:
    // The pointer from create is gone when this returns, so the reference counts on the manager
    // being held elsewhere.
    static GooGlManager& start(bool isDebug = false) {
        return *platform::create<GooGlManager>("https://short.example/", "key", isDebug);
    }

    void answer(std::string_view shortUrl) {
        // longUrl differs from the address that was asked for, so a reply has to be matched to the
        // request in flight and not to this text.
        const platform::Value::Map reply{{"id", shortUrl}, {"longUrl", "as the service spells it"}};
        ASSERT_TRUE(testHost.peer.answer("short.example", ScriptedWeb::ok(platform::toJson(reply))));
    }
    void fail() { ASSERT_TRUE(testHost.peer.answer("short.example", ScriptedWeb::unreachable())); }

    std::vector<std::string> asked() const {
        std::vector<std::string> addresses;
        for (const platform::WebRequest& request : testHost.peer.requests) {
            addresses.push_back(platform::parseJson(request.body)["longUrl"].toText());
        }
        return addresses;
    }

    std::shared_ptr<PropertyBag> links = platform::create<PropertyBag>();
};

TEST_F(GooGlManagerTest, BindsTheLongAddressThenTheShortOneAndRemembersIt) {
    const auto tweet = platform::create<Url>();
    EXPECT_EQ(start().getShortenURL("long", {{"game", links}, {"mainURL", tweet}}), "long");
    // A repeated address in the same run returns the current text but adds no binding, so
    // `ignored` does not appear in the values below.
    EXPECT_EQ(GooGlManager::CURRENT_MANAGER().getShortenURL("long", {{"ignored", links}}), "long");
    EXPECT_EQ(tweet->mainURL(), "long");

    answer("short");
    EXPECT_EQ(GooGlManager::CURRENT_MANAGER().getShortenURL("long", {{"ignored", links}}), "short");
    EXPECT_EQ(tweet->mainURL(), "short");

    restart();
    // The first use in a new run still returns the long address, although the remembered short one
    // is bound straight away and no second request goes out.
    EXPECT_EQ(start().getShortenURL("long", {{"next run", links}}), "long");
    EXPECT_EQ(platform::toJson(links->values()), R"({"game":"short","next run":"short"})");
    EXPECT_THAT(asked(), ElementsAre("long"));
}

TEST_F(GooGlManagerTest, AReplyCompletesTheAddressThatWasInFlight) {
    GooGlManager& shortener = start();
    for (const std::string url : {"a", "b", "c"}) {
        shortener.getShortenURL(url, {{url, links}});
    }

    fail();
    answer("B");
    answer("C");
    // The failure belongs to a, which keeps its long address; the later replies go to b and c and
    // do not shift by one.
    EXPECT_EQ(platform::toJson(links->values()), R"({"a":"a","b":"B","c":"C"})");
    EXPECT_FALSE(shortener.isCompleted());

    shortener.retry();
    answer("A");
    EXPECT_EQ(links->get("a").toText(), "A");
    EXPECT_TRUE(shortener.isCompleted());
}

TEST_F(GooGlManagerTest, EveryUseRetriesButAtMostOnceAMinute) {
    testHost.peer.on("short.example", ScriptedWeb::ok(R"({"id": "without the long address"})"));
    start().getShortenURL("long");

    std::vector<std::size_t> requestCounts;
    // The uses fall at 1, 31 and 62 seconds. The first retries, the second comes 30 seconds later
    // and is held back, and the third, 61 seconds after the last retry, asks again.
    for (const double pause : {1, 30, 31}) {
        frame(pause);
        GooGlManager::CURRENT_MANAGER();
        requestCounts.push_back(asked().size());
    }

    EXPECT_THAT(requestCounts, ElementsAre(2, 2, 3));
}

TEST_F(GooGlManagerTest, AnUnusableRecordIsDroppedAndAskedForAtTheNextRetry) {
    // Plain text is not a record that the manager can use. The first use does not ask for the
    // address again; retry() does.
    ObjectRecord("LOCAL_GOO_GL").setProperty("long", "long");

    GooGlManager& shortener = start();
    shortener.getShortenURL("long");
    EXPECT_THAT(asked(), ElementsAre());

    shortener.retry();
    EXPECT_THAT(asked(), ElementsAre("long"));
}

TEST_F(GooGlManagerTest, FailuresAreLoggedOrWhenDebuggingThrownAndNeverQuoteAQuery) {
    // The null object is logged and passed over, and the next binding still works. The query is
    // cut from the log but kept in the bound address.
    start().getShortenURL("long?token=secret", {{"game", nullptr}, {"game", links}});
    EXPECT_TRUE(hasLogged("[WARNING] Fail to Bind a Shorten URL: long without an object."));
    EXPECT_EQ(links->get("game").toText(), "long?token=secret");

    restart();
    // With debugging on, a failure is thrown and ends up among the uncaught errors.
    start(true).getShortenURL("long#secret");
    EXPECT_TRUE(hasLogged("[Morvik] Start Request a URL Shorten: long . Pending: 1"));
    fail();
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("Fail to Shortener a URL."));
    EXPECT_FALSE(hasLogged("secret"));
}

} // namespace
} // namespace morvik
