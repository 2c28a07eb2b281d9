// The input is what every record group and every item of the key store holds.

#include "morvik/data/settings/SettingManager.h"
#include "morvik/display/responses/social/RatingRecords.h"
#include "morvik/services/gamecenter/LocalGameCenterManager.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "morvik/services/shortenURL/GooGlManager.h"
#include "morvik/util/device/DeviceUtils.h"
#include "platform/storage/ValueCodec.h"
#include "soak/fuzz/Fuzzing.h"
#include "support/TestRuntime.h"

namespace quorvane {
namespace {

/// Reads each kind of record, and writes it again.
void useRecords(platform::TestRuntime& run) {
    auto& settings = morvik::SettingManager::CurrentManager();
    settings.applyFrameDuration();
    // Whatever the stored settings decode to, applying them has to leave a rate of at least one
    // frame a second.
    require(platform::runtime().nativeStage().frameRate() >= 1, "frames keep coming");
    settings.invertVolumeMute();

    morvik::RatingRecords rating;
    rating.countVisit(2, 3, 1);
    rating.markCompleted(1);

    const auto gameCenter = platform::create<morvik::LocalGameCenterManager>();
    gameCenter->hasSignInRecord();
    gameCenter->addAchievement("saves", nullptr, "", "");
    gameCenter->submitAchievement("saves", 1, 10);

    // The reply has to be in place before the link is asked for, and the frame afterwards gives it
    // time to arrive.
    run.testHost.peer.on("", platform::ScriptedWeb::ok(R"({"id": "short", "longUrl": "long"})"));
    platform::create<morvik::GooGlManager>("https://short.example/", "key")->getShortenURL("long", {});
    run.frame();

    require(!morvik::DeviceUtils::deviceUID().empty(), "the device has an id");
    const auto login = createLogin();
    // The stored token is read before setToken replaces it; the other way round, the login would
    // not have to cope with the input.
    login->token();
    login->setToken(platform::create<morvik::OAuthToken>("token"));
    require(run.takeUncaughtErrors().empty(), "no error goes uncaught");
}

// The input is not compared with what is written, since different bytes may decode to the same
// value. What must be stable is the encoder's own output: decoding it and encoding it again gives
// the same bytes.
void requireRoundTrip(platform::ByteView input) {
    platform::Value value;
    try {
        value = platform::decodeValue(input);
    } catch (const platform::Error&) {
        return;
    }
    const platform::Bytes written = platform::encodeValue(value);
    require(platform::encodeValue(platform::decodeValue(written)) == written, "a value comes back as it went in");
}

} // namespace

void fuzz(platform::ByteView input) {
    // The names under which things are stored are learnt from a first, undisturbed run.
    static const auto firstRun = [] {
        // This runs once in the process, on the first input, and later inputs reuse its result.
        // Its records and secrets are kept for their names; the bytes under them are replaced
        // below.
        platform::TestRuntime run;
        useRecords(run);
        return std::pair(run.testHost.records, run.testHost.secrets);
    }();

    requireRoundTrip(input);

    platform::TestRuntime run;
    // Copying the first run's stores gives this run the same names without changing the originals,
    // which the next input needs again.
    std::tie(run.testHost.records, run.testHost.secrets) = firstRun;
    for (platform::MemoryStorage* storage : {&run.testHost.records, &run.testHost.secrets.items}) {
        for (auto& [name, bytes] : storage->stored) {
            // One input stands under all the names at once, so each reader meets bytes that may
            // have been meant for another kind of record.
            bytes.assign(input.begin(), input.end());
        }
    }
    useRecords(run);
}

} // namespace quorvane
