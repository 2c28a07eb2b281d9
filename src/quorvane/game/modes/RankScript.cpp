/*
 * Plays the base game under the ranking record and submits its score to Facebook.
 */
#include "quorvane/game/modes/RankScript.h"

#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "morvik/services/gamecenter/facebook/FacebookGameService.h"
#include "quorvane/data/Constants.h"

namespace quorvane {

RankScript::RankScript(morvik::IGameScreen& gameScreen, morvik::ScriptOptions options)
    : BaseScript(gameScreen, "ranking", std::move(options)) {}

void RankScript::uploadScore(int score) {
    // The flag is raised before the submission starts, so a later call returns early even if the
    // first one failed.
    if (std::exchange(_isUploadScore, true)) {
        return;
    }
    platform::create<morvik::FacebookGameService>(*Constants::FB_AUTH())
        ->sumbitScore(true, morvik::FacebookGameService::TYPE_MAX, static_cast<std::uint32_t>(score));
}

} // namespace quorvane
