#pragma once

#include "quorvane/game/BaseScript.h"

namespace quorvane {

/// The ranked mode: the whole cycle of scenes and bosses, for a score that is posted to the player's friends.
class RankScript : public BaseScript {
public:
    explicit RankScript(morvik::IGameScreen& gameScreen, morvik::ScriptOptions options = {});

    /// Submits silently, once in a game.
    void uploadScore(int score) override;

private:
    bool _isUploadScore = false;
};

} // namespace quorvane
