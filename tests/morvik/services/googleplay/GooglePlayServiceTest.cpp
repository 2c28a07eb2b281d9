/*
 * Runs the Google Play service against a scripted native extension and checks both directions of
 * the traffic: the native calls that go out, and the events that statuses and failures bring back.
 * The main fixture installs the extension before it builds the service, then turns three kinds of
 * event into text lines in `heard`. A test calls the service or sends a status, and compares the
 * recorded calls or the collected lines. Some statuses make the service fetch a saved slot or a
 * conflict from the native side before it dispatches its own event.
 */
#include "morvik/data/local/ClassAliases.h"
#include "morvik/services/googleplay/GooglePlayService.h"
#include "morvik/services/googleplay/events/ConflictInfoEvent.h"
#include "morvik/services/googleplay/events/LoadInfoEvent.h"
#include "platform/core/Json.h"
#include "support/RuntimeTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace morvik {
namespace {

using Fields = platform::Value::Map;
using testing::ElementsAre;
using testing::IsEmpty;

// Has no extension installed at the start. GooglePlayServiceTest installs one as a member, so the
// absent case needs a fixture of its own.
class MissingExtensionTest : public platform::RuntimeTest {};

TEST_F(MissingExtensionTest, IsUnsupportedAndReportsOneErrorUntilItIsThere) {
    EXPECT_FALSE(GooglePlayService::isSupported());
    EXPECT_EQ(GooglePlayService::AttributionID() + GooglePlayService::AdvertiserID(), "");
    const GooglePlayService service(false);
    // The qualified name reaches the base class's check on this instance, which the static
    // function of the same name in GooglePlayService would otherwise hide.
    EXPECT_FALSE(service.BaseNativeExtension::isSupported());
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("Cannot Construct Context"));

    // AttributionID gives a number where text is expected, so it reads as an empty string below,
    // while the text of AdvertiserID passes through.
    testHost.extensions().install("com.mossdrift.googleplay").results = {
        {"isSupported", true}, {"AttributionID", 7}, {"AdvertiserID", "ad-1"}};
    EXPECT_TRUE(GooglePlayService::isSupported());
    EXPECT_EQ(GooglePlayService::AttributionID(), "");
    EXPECT_EQ(GooglePlayService::AdvertiserID(), "ad-1");
}

class GooglePlayServiceTest : public platform::RuntimeTest {
protected:
    // The members exist by now, so clearing the log drops whatever building the service called,
    // and tests see only calls of their own.
    GooglePlayServiceTest() {
        native.calls.clear();
        service.addEventListener("error", [this](platform::ErrorEvent& error) { heard.push_back(error.text()); });
        service.addEventListener("LOADED_INFO", [this](LoadInfoEvent& event) {
            const auto& info = event.loadInfo;
            heard.push_back(info ? fmt::format("slot {}: {}", info->stateKey, info->data.toText()) : "no slot");
        });
        service.addEventListener("RESOLVE_CONFLICT", [this](ConflictInfoEvent& event) {
            const auto& info = event.conflictInfo;
            heard.push_back(info ? fmt::format("slot {} at {}: {} or {}", info->stateKey, info->ver,
                                               info->localData.toText(), info->serverData.toText())
                                 : "no conflict");
        });
    }

    /// Those since this was last asked, as in `submitScore["top",9]`.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> lines;
        // Exchanging leaves an empty log behind, so a second call returns only what came in
        // between.
        for (const auto& call : std::exchange(native.calls, {})) {
            lines.push_back(call.function + platform::toJson(call.arguments));
        }
        return lines;
    }

    // Runs one frame after the status, so that events which wait for the next frame are collected
    // too. Lines already in `heard` are returned with them.
    std::vector<std::string> eventsAfter(const std::string& status) {
        native.sendStatus(status, "status");
        frame();
        return std::exchange(heard, {});
    }

    // Must stay above `service`: members are built in this order, and a service built without the
    // extension reports an error, as MissingExtensionTest shows.
    platform::ScriptedExtension& native = testHost.extensions().install("com.mossdrift.googleplay");
    GooglePlayService service{true};
    std::vector<std::string> heard;
};

TEST_F(GooglePlayServiceTest, SpeaksTheNativeNamesAndArguments) {
    service.setUp(GooglePlayService::CLIENT_ALL, "client");
    service.showAlert("title", "message");
    service.loadState(1);
    service.deleteState(2);
    service.unlockAchievement("first");
    service.incrementAchievement("many", 3);
    service.showAchievement();
    service.submitScore("top", 9);
    service.showLeaderBoard("top");
    service.showAllLeaderBoards();
    service.setBirthday(2001, 2, 3);
    service.setGender(2);
    service.tagForChildDirectedTreatment(1);
    service.showInterstitial();

    // The native names do not follow one pattern: loadState goes out as GooglePlayLoadState,
    // showInterstitial as ShowInterstitial with a single null, and showAlert under its own name.
    // CLIENT_ALL arrives as 7.
    EXPECT_THAT(takeCalls(), testing::ElementsAreArray(
                                 {R"(setUp[7,"client"])", R"(showAlert["title","message"])", "GooglePlayLoadState[1]",
                                  "GooglePlayDeleteState[2]", R"(unlockAchievement["first"])",
                                  R"(incrementAchievement["many",3])", "showAchievement[]", R"(submitScore["top",9])",
                                  R"(showLeaderBoard["top"])", "showAllLeaderBoards[]", "setBirthday[2001,2,3]",
                                  "setGender[2]", "tagForChildDirectedTreatment[1]", "ShowInterstitial[null]"}));
}

TEST_F(GooglePlayServiceTest, SignsInAndOutOnlyWhenSetUpAndWhenThatChangesSomething) {
    service.signIn();
    EXPECT_THAT(takeCalls(), IsEmpty());

    service.setUp(1, "");
    takeCalls();
    service.signOut();
    service.signIn();
    // isSignedIn has no scripted result here, which counts as signed out. signOut therefore stops
    // after asking, while signIn asks and goes on, which makes three calls.
    EXPECT_THAT(takeCalls(), ElementsAre("isSignedIn[]", "isSignedIn[]", "signIn[]"));

    native.results["isSignedIn"] = true;
    service.signIn();
    service.signOut();
    EXPECT_THAT(takeCalls(), ElementsAre("isSignedIn[]", "isSignedIn[]", "signOut[]"));
    EXPECT_TRUE(hasLogged("Need Setup.") && hasLogged("Already signed in.") && hasLogged("Already signed out."));
}

TEST_F(GooglePlayServiceTest, ANativeFailureIsAnErrorEventAndAFallback) {
    service.setUp(1, "");
    // A call that succeeds without a result gives nullopt, whereas a failed one gives the
    // placeholder name below.
    EXPECT_EQ(service.getPlayerDisplayName(), std::nullopt);
    native.failing = {"setUp", "isSignedIn", "getPlayerDisplayName", "ShowBanner", "ShowInterstitial", "AdvertiserID"};

    // The first setUp succeeded; the failure of this one takes that state back.
    service.setUp(1, "");

    EXPECT_FALSE(service.isSetup());
    EXPECT_FALSE(service.isSignedIn());
    EXPECT_EQ(service.getPlayerDisplayName(), "<Unknown>");
    EXPECT_TRUE(service.showBanner(true, "BANNER", 0).isNull());
    EXPECT_TRUE(service.showInterstitial().isNull());
    EXPECT_EQ(GooglePlayService::AdvertiserID(), "");
    // Six names are in `failing` but five events are expected, so do not count on one event per
    // name.
    EXPECT_EQ(heard, std::vector<std::string>(5, "The native function failed."));
}

TEST_F(GooglePlayServiceTest, WritesOnlySlotsWithinTheLimits) {
    // Gives a text whose serialised form is exactly `size` bytes. It serialises a text of `size`
    // characters, takes the surplus as the overhead and cuts that many characters off: with an
    // overhead of 3, 262144 would become 262141 characters. This holds while the overhead is the
    // same for both lengths.
    const auto payloadOf = [](std::size_t size) {
        const std::string text(size, 'x');
        return text.substr(ClassAliases::serialise(text).size() - size);
    };

    // Slots 0 to 3 are accepted; -1 and 4 lie just outside on either side.
    for (const int key : {-1, 0, 3, 4}) {
        service.updateState(key, "save");
    }
    service.resolveState(1, "v7", payloadOf(262144));
    // One byte over the limit, so it must leave an error and no native call.
    service.resolveState(1, "v7", payloadOf(262145));

    const std::vector<platform::ScriptedExtension::Call> expected{
        {"GooglePlayUpdateState", {0, ClassAliases::serialise("save")}},
        {"GooglePlayUpdateState", {3, ClassAliases::serialise("save")}},
        {"GooglePlayResolveState", {1, "v7", ClassAliases::serialise(payloadOf(262144))}}};
    EXPECT_EQ(native.calls, expected);
    EXPECT_THAT(heard, ElementsAre(testing::HasSubstr("-1"), testing::HasSubstr("4"),
                                   "Data size of262145, that exceed limitation of 262144."));
}

TEST_F(GooglePlayServiceTest, FetchesASlotWhenAStatusAnnouncesOne) {
    // Held by reference, so each assignment below changes what the next fetch returns.
    platform::Value& slot = native.results["getLoadData"];

    slot = Fields{{"mStateKey", 2}, {"mData", ClassAliases::serialise("save")}};
    EXPECT_THAT(eventsAfter("APP_STATE_CLIENT_STATUS_OK"), ElementsAre("slot 2: save"));
    // A missing key reads as -1 and null data as null; the slot is still delivered and no error is
    // raised.
    slot = Fields{{"mData", nullptr}};
    EXPECT_THAT(eventsAfter("APP_STATE_CLIENT_STATUS_STATE_KEY_NOT_FOUND"), ElementsAre("slot -1: null"));

    // One record lacks mData and the other holds bytes that do not deserialise. Both give an error
    // line first and then a LOADED_INFO event without a slot, so listeners must check for null.
    for (const Fields& unusable : {Fields{{"mOther", 1}}, Fields{{"mData", platform::Bytes{0xFF, 0xFE}}}}) {
        slot = unusable;
        EXPECT_THAT(eventsAfter("APP_STATE_CLIENT_STATUS_OK"), ElementsAre(testing::_, "no slot"));
    }
}

TEST_F(GooglePlayServiceTest, FetchesBothCopiesOfAConflict) {
    Fields conflict{{"mStateKey", 1},
                    {"mVer", "v7"},
                    {"mLocalData", ClassAliases::serialise("mine")},
                    {"mServerData", ClassAliases::serialise("theirs")}};
    native.results["getConflictData"] = conflict;
    EXPECT_THAT(eventsAfter("APP_STATE_CLIENT_STATUS_NEED_RESOLVE_CONFLICT"),
                ElementsAre("slot 1 at v7: mine or theirs"));

    // Stricter than a loaded slot, where null data is accepted: with this copy null, the error
    // names its field and the event carries no conflict.
    conflict["mServerData"] = nullptr;
    native.results["getConflictData"] = conflict;
    EXPECT_THAT(eventsAfter("APP_STATE_CLIENT_STATUS_NEED_RESOLVE_CONFLICT"),
                ElementsAre(testing::HasSubstr("mServerData"), "no conflict"));
}

TEST_F(GooglePlayServiceTest, AllServicesHearOtherStatusesUntilOneDisposesTheContext) {
    GooglePlayService other(false);
    service.addEventListener("anything", [this] { heard.emplace_back("first"); });
    other.addEventListener("anything", [this] { heard.emplace_back("second"); });
    EXPECT_THAT(eventsAfter("anything"), ElementsAre("first", "second"));

    // Disposing one service ends the context for both, so `service` gets no further statuses and
    // its call no longer reaches the native side.
    other.dispose();
    // Drops whatever dispose itself called.
    takeCalls();
    EXPECT_THAT(eventsAfter("anything"), IsEmpty());
    service.showAchievement();

    EXPECT_THAT(takeCalls(), IsEmpty());
    // eventsAfter emptied `heard`, so this one line comes from showAchievement.
    EXPECT_EQ(heard.size(), 1U);
}

} // namespace
} // namespace morvik
