#pragma once

#include "morvik/display/components/system/feed/FeedList.h"
#include "quorvane/game/BaseScript.h"

#include <memory>
#include <vector>

namespace morvik {
class BaseRecord;
}

namespace quorvane {

struct TutorialOverlay;

/// The tutorial: eleven steps on the normal court, where nothing is thrown unless a step asks for it and the game
/// cannot be lost.
class InstructionScript : public BaseScript {
public:
    /// True once the player has left by the last step's "Exit".
    static morvik::BaseRecord& RECORD();

    explicit InstructionScript(morvik::IGameScreen& gameScreen, morvik::ScriptOptions options = {});
    ~InstructionScript() override;

    void nextCourtScene(bool isInit) override;
    /// There is no score to show.
    void showGain(HudCounter counter, double delay = 0) override;
    void showGameFailure() override {}

    // For checking the art against the rules; no step uses them.
    /// From the outermost lanes to the corners of the net, and over it.
    void testCornerBalls();
    void testLaneBalls();

protected:
    void onCreated() override;
    void updateFrame() override;

private:
    std::vector<morvik::Feed> createFeeds();
    void refreshButtons();
    void finish();

    // What a step does when it is entered.
    void stopGoalPoping();
    void startGoalPoping();
    void feedBeforeDawn();
    void feedDawn();
    void feedPace2();

    // What a step waits for.
    bool hasLeftDash() const;
    bool hasRightDash() const;
    bool hasPace0Jump() const;
    bool hasSafe3Goal() const;

    std::unique_ptr<TutorialOverlay> _overlay;
    morvik::FeedList _feeds;
};

} // namespace quorvane
