#pragma once

#include "morvik/services/googleplay/BaseNativeExtension.h"
#include "morvik/services/googleplay/SlotReplies.h"

namespace morvik {

/// The bridge to the native extension for games services and ads. All objects share one context.
class GooglePlayService : public BaseNativeExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "com.mossdrift.googleplay";

    // The bits of `setUp`'s clients.
    static constexpr int CLIENT_NONE = 0;
    static constexpr int CLIENT_GAMES = 1;
    static constexpr int CLIENT_PLUS = 2;
    static constexpr int CLIENT_APPSTATE = 4;
    static constexpr int CLIENT_ALL = 7;

    static constexpr int MAX_SLOT_KEY = 3;
    static constexpr std::size_t MAX_SLOT_SIZE = 262144;

    /// Made on first use; tried again as long as that fails.
    static std::shared_ptr<platform::ExtensionContext> extContext();

    // These ask the native side each time, and report no failure: they give false or the empty text.
    static bool isSupported();
    static std::string AttributionID();
    static std::string AdvertiserID();

    explicit GooglePlayService(bool isDebugMode = false);

    void setUp(int requestedClients, std::string_view clientID);
    bool isSetup() const { return _isSetup; }
    bool isSignedIn() { return call("isSignedIn") == platform::Value(true); }
    void signIn();
    void signOut();
    /// "<Unknown>" when the call fails; none when the answer is no text.
    std::optional<std::string> getPlayerDisplayName();
    void showAlert(std::string_view title, std::string_view message) { call("showAlert", {title, message}); }

    // Cloud saves. The replies come as a `LoadInfoEvent` or a `ConflictInfoEvent`.
    void loadState(int stateKey) { call("GooglePlayLoadState", {stateKey}); }
    void resolveState(int stateKey, std::string_view version, const platform::Value& data);
    void updateState(int stateKey, const platform::Value& data);
    void deleteState(int stateKey) { call("GooglePlayDeleteState", {stateKey}); }

    void unlockAchievement(std::string_view achievementID) { call("unlockAchievement", {achievementID}); }
    void incrementAchievement(std::string_view achievementID, int numSteps);
    void showAchievement() { call("showAchievement"); }
    void submitScore(std::string_view leaderboardID, int score) { call("submitScore", {leaderboardID, score}); }
    void showLeaderBoard(std::string_view leaderboardID) { call("showLeaderBoard", {leaderboardID}); }
    void showAllLeaderBoards() { call("showAllLeaderBoards"); }

    // Ads. What becomes of one arrives as the events of `AdStatus`.
    void addKeyword(std::string_view value) { call("addKeyword", {value}); }
    void setBirthday(unsigned year, unsigned month, unsigned day) { call("setBirthday", {year, month, day}); }
    void setGender(int value) { call("setGender", {value}); }
    void tagForChildDirectedTreatment(int value) { call("tagForChildDirectedTreatment", {value}); }
    void hideBanner() { call("HideBanner"); }
    platform::Value showBanner(bool isPortrait, std::string_view size, unsigned position,
                               const std::optional<std::string>& adUnitID = {});
    platform::Value showInterstitial(const std::optional<std::string>& adUnitID = {});

protected:
    void statusHandler(platform::StatusEvent& event) override;

private:
    std::optional<LoadInfo> getLoadData();
    std::optional<ConflictInfo> getConflictData();
    void changeSignIn(bool signsIn);

    bool _isSetup = false;
};

} // namespace morvik
