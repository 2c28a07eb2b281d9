/*
 * Builds the pages of the mode chooser as list items that carry a label, an animated icon and a
 * deferred way to start the mode. The template turns the script type into a callback without
 * captures, so four different script types fit behind the one ScriptFactory type. No script exists
 * until the callback is taken from an item's storage and called with a game screen. The order of
 * the returned items is the page order, and ModeScreen counts on it when it turns to page 0 for
 * the tutorial and page 1 for the ranking.
 */
#include "quorvane/desk/screens/GameModes.h"

#include "platform/display/animation/FrameClip.h"
#include "quorvane/FrameResource2.h"
#include "quorvane/game/modes/DayScript.h"
#include "quorvane/game/modes/InstructionScript.h"
#include "quorvane/game/modes/NightScript.h"
#include "quorvane/game/modes/RankScript.h"

namespace quorvane {

namespace {

/// A picture, and for how many frames it is held.
struct HeldPicture {
    platform::TexturePtr texture;
    std::size_t frames = 1;
};

template <class Script>
std::shared_ptr<morvik::SimpleListItemData> createMode(std::string_view label, double framesPerSecond,
                                                       const std::vector<HeldPicture>& pictures) {
    std::vector<platform::TexturePtr> frames;
    for (const HeldPicture& picture : pictures) {
        // A longer hold is the same texture repeated, because the clip gets one rate for all its
        // frames. The ranking icon expands to 5+1+1+1+5+1+1 = 15 frames, which at 9 a second take
        // about 1.7 seconds.
        frames.insert(frames.end(), picture.frames, picture.texture);
    }
    auto mode = platform::create<morvik::SimpleListItemData>(nullptr, label);
    // The created script is not kept here, so it has to bind itself to the screen to outlive the
    // call.
    mode->setStorage(ScriptFactory([](morvik::IGameScreen& gameScreen) { platform::create<Script>(gameScreen); }));
    mode->setIcon(platform::create<platform::FrameClip>(std::move(frames), framesPerSecond));
    return mode;
}

} // namespace

std::vector<std::shared_ptr<morvik::SimpleListItemData>> createGameModes() {
    const FrameResource2& art = FrameResource2::instance();
    // The casual modes' pictures are named after what never comes.
    return {
        createMode<InstructionScript>("Tutorial", 10,
                                      {{art.mode_texture_training_ani0},
                                       {art.mode_texture_training_ani1},
                                       {art.mode_texture_training_ani2},
                                       {art.mode_texture_training_ani3}}),
        createMode<RankScript>("Ranking", 9,
                               {{art.mode_texture_ranking_ani0, 5},
                                {art.mode_texture_ranking_ani1},
                                {art.mode_texture_ranking_ani2},
                                {art.mode_texture_ranking_ani3},
                                {art.mode_texture_ranking_ani4, 5},
                                {art.mode_texture_ranking_ani2},
                                {art.mode_texture_ranking_ani1}}),
        createMode<DayScript>("Casual - Never Sunset", 10,
                              {{art.mode_texture_casual_night_ani0, 3},
                               {art.mode_texture_casual_night_ani1},
                               {art.mode_texture_casual_night_ani2},
                               {art.mode_texture_casual_night_ani3}}),
        createMode<NightScript>("Casual - Never Sunrise", 10,
                                {{art.mode_texture_casual_day_ani0},
                                 {art.mode_texture_casual_day_ani1, 2},
                                 {art.mode_texture_casual_day_ani3},
                                 {art.mode_texture_casual_day_ani4, 2}}),
    };
}

} // namespace quorvane
