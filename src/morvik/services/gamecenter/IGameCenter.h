#pragma once

#include "morvik/data/local/IGameCenterSlotData.h"

#include <memory>
#include <string_view>

namespace morvik {

/// Signing in, save slots, achievements and leaderboards. An operation that returns a flag tells whether it was taken
/// up.
class IGameCenter : public virtual platform::Object {
public:
    using SlotData = std::shared_ptr<IGameCenterSlotData>;

    virtual bool isSupported() const = 0;
    virtual unsigned mode() const = 0;
    virtual void setMode(unsigned mode) = 0;
    /// Whether the game should set the center up at its start.
    virtual bool hasSignInRecord() const = 0;

    virtual void setUpGameCenter() = 0;
    virtual void signIn(bool isSlient = false) = 0;
    virtual void signOut(unsigned mode) = 0;

    virtual bool hasSyncAllSlotsWithin(double days = 7) = 0;
    /// None when what is stored cannot be read as a slot.
    virtual SlotData getLocalSlot(int stateKey) = 0;
    virtual void setLocalSlot(int stateKey, const SlotData& slotData) = 0;
    virtual void clearAllLocalSlots() = 0;
    virtual void syncSlot(int stateKey) = 0;
    virtual void syncAllSlots() = 0;
    virtual void deleteServerSlot(int stateKey) = 0;

    virtual void resetAchievement() = 0;
    /// With no steps, unlocks the achievement at once.
    virtual bool submitAchievement(std::string_view achievementID, int addSteps = -1, int maxSteps = -1) = 0;
    virtual bool submitScore(std::string_view leaderboardID, int score) = 0;
    virtual bool showAchievementsView() = 0;
    virtual bool showLeaderboardView(std::string_view leaderboardID = {}) = 0;

    virtual void showUnsupportedAlert() = 0;
    virtual void showSignInAlert() = 0;
    /// Tells the player of the achievements, once ever.
    virtual void showCenterSupportAlert() = 0;
};

} // namespace morvik
