#pragma once

#include "morvik/data/records/DateRecord.h"
#include "morvik/services/gamecenter/IGameCenter.h"
#include "platform/core/Callback.h"
#include "platform/core/EventDispatcher.h"

namespace morvik {

/// A game center that this device does not support: it keeps the save slots, and refuses all else.
/// Making one makes it the current one, for the whole run.
class DefaultGameCenterManager : public platform::EventDispatcher, public IGameCenter {
public:
    /// A slot's key is this, followed by its number.
    static constexpr std::string_view LOCAL_DATA_NAME = "Game Center Save";
    static constexpr int MAX_SLOT = 3;

    static constexpr std::string_view RECORD_NAME = "GameCenterRecord";
    static constexpr std::string_view LAST_ACHIEVEMENT_ALERT_SHOWN = "Game Center Achievement Alert";
    static constexpr std::string_view LAST_GAME_CENTER_MODE = "Game Center Mode";
    static constexpr std::string_view LAST_SIGN_IN_DATE = "Last Sign-in Date";
    static constexpr std::string_view LAST_SYNC_ALL_DATE = "Last Sync Date";

    static IGameCenter& CURRENT_MANAGER();

    DefaultGameCenterManager();

    bool isSupported() const override { return false; }
    unsigned mode() const override { return 0; }
    void setMode(unsigned /*mode*/) override {}
    bool hasSignInRecord() const override { return false; }

    void setUpGameCenter() override {}
    void signIn(bool /*isSlient*/ = false) override {}
    void signOut(unsigned /*mode*/) override {}

    bool hasSyncAllSlotsWithin(double /*days*/ = 7) override { return false; }
    SlotData getLocalSlot(int stateKey) override;
    void setLocalSlot(int stateKey, const SlotData& slotData) override;
    void clearAllLocalSlots() override;
    /// There is no server, so this only writes the slot again and marks it as saved.
    void syncSlot(int stateKey) override;
    /// All but slot 0.
    void syncAllSlots() override;
    void deleteServerSlot(int stateKey) override;

    void resetAchievement() override {}
    bool submitAchievement(std::string_view achievementID, int addSteps = -1, int maxSteps = -1) override;
    bool submitScore(std::string_view leaderboardID, int score) override;
    bool showAchievementsView() override { return refuse(); }
    bool showLeaderboardView(std::string_view /*leaderboardID*/ = {}) override { return refuse(); }

    void showUnsupportedAlert() override;
    void showSignInAlert() override;
    void showCenterSupportAlert() override;

    /// Makes the slot of a number under which none is stored. A game that uses slots must set it.
    platform::Callback<SlotData(int stateKey)> slotDataFactory;

protected:
    void onCreated() override;

    BaseRecord _gameCenterMode{RECORD_NAME, LAST_GAME_CENTER_MODE, 0};
    DateRecord _lastSignInDate{RECORD_NAME, LAST_SIGN_IN_DATE};
    DateRecord _lastSyncAllDate{RECORD_NAME, LAST_SYNC_ALL_DATE};

private:
    bool refuse();
    void offerSetUp(std::string_view message, std::string_view title);

    BaseRecord _achievementAlertShown{RECORD_NAME, LAST_ACHIEVEMENT_ALERT_SHOWN, false};
};

} // namespace morvik
