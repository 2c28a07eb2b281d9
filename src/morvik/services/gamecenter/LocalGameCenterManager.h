#pragma once

#include "morvik/data/records/ObjectRecord.h"
#include "morvik/services/gamecenter/DefaultGameCenterManager.h"
#include "platform/kit/list/List.h"

namespace morvik {

/// Keeps achievements and leaderboards on the device. Progress and scores are stored; the achievements and
/// leaderboards themselves are added anew in every run.
class LocalGameCenterManager : public DefaultGameCenterManager {
public:
    static constexpr std::string_view LOCAL_ACHIEVEMENT_RECORD = "LOCAL_ACHIEVEMENT_RECORD";
    static constexpr std::string_view LOCAL_LEADERBOARD_RECORD = "LOCAL_LEADERBOARD_RECORD";

    LocalGameCenterManager();

    void addAchievement(std::string_view achievementID, platform::TexturePtr texture, std::string_view label,
                        std::string_view description);
    /// Every leaderboard holds the highest hundred, whatever the last two arguments say.
    void addLeaderboard(std::string_view name, std::string_view leaderboardID, bool isDescending = true,
                        int numRecords = 100);

    void deleteServerSlot(int /*stateKey*/) override {}
    bool submitAchievement(std::string_view achievementID, int addSteps = -1, int maxSteps = -1) override;
    /// Asks for a name, and stores the score if the player gives one.
    bool submitScore(std::string_view leaderboardID, int score) override;
    bool showAchievementsView() override;
    /// Lets the player pick the leaderboard.
    bool showLeaderboardView(std::string_view leaderboardID = {}) override;

    static std::shared_ptr<platform::ItemRenderer> defaultAchievementItemRendererFactory();
    static std::shared_ptr<platform::ItemRenderer> defaultLeaderboardItemRendererFactory();
    static std::string defaultLeaderboardLabelFunction(const platform::Value& item);

private:
    /// The header, and the scores from the highest down.
    platform::Value::List rowsOf(std::string_view leaderboardID);
    void storeScore(std::string_view leaderboardID, const std::string& name, int score);
    void showLeaderboard(std::string_view leaderboardID);

    ObjectRecord _achievementRecord{LOCAL_ACHIEVEMENT_RECORD};
    ObjectRecord _leaderboardRecord{LOCAL_LEADERBOARD_RECORD};
    std::shared_ptr<platform::ListCollection> _achievements = platform::create<platform::ListCollection>();
    std::shared_ptr<platform::List> _achievementList = platform::create<platform::List>();
    platform::Value::List _leaderboards;
};

} // namespace morvik
