#pragma once

#include "morvik/sound/SoundManager.h"

#include <string_view>

namespace quorvane {

/// The game's sounds by name, with one track for the music and one for the effects.
class MainSoundManager : public morvik::SoundManager {
public:
    // The constants are spelled as the sounds' names are.
    static constexpr std::string_view SFX_Whistle = "SFX_Whistle";
    static constexpr std::string_view SFX_Complete_Box = "SFX_Complete_Box";
    static constexpr std::string_view SFX_MORNING = "SFX_MORNING";
    static constexpr std::string_view SFX_DAWN = "SFX_DAWN";
    static constexpr std::string_view SFX_NIGHT = "SFX_NIGHT";
    static constexpr std::string_view SFX_PURPLE = "SFX_PURPLE";
    static constexpr std::string_view SFX_DOOM = "SFX_DOOM";
    static constexpr std::string_view SFX_THUNDER = "SFX_THUNDER";
    static constexpr std::string_view SFX_END_WHISTLE = "SFX_END_WHISTLE";
    static constexpr std::string_view SFX_BALL_ON_GLASS = "SFX_BALL_ON_GLASS";
    static constexpr std::string_view SFX_BALL_ON_NET = "SFX_BALL_ON_NET";
    static constexpr std::string_view SFX_QV_WALKING = "SFX_QV_WALKING";
    static constexpr std::string_view SFX_QV_JUMP = "SFX_QV_JUMP";
    static constexpr std::string_view SFX_QV_JUMP2 = "SFX_QV_JUMP2";
    static constexpr std::string_view SFX_QV_DASH = "SFX_QV_DASH";
    static constexpr std::string_view SFX_QV_STRONGER = "SFX_QV_STRONGER";
    static constexpr std::string_view SFX_QV_STRONGER2 = "SFX_QV_STRONGER2";
    static constexpr std::string_view SFX_QV_HURT = "SFX_QV_HURT";
    static constexpr std::string_view SFX_QV_HURT_ENEMY = "SFX_QV_HURT_ENEMY";
    static constexpr std::string_view SFX_QV_DEFEAT_ENEMY = "SFX_QV_DEFEAT_ENEMY";
    static constexpr std::string_view SFX_QV_ABSORB = "SFX_QV_ABSORB";
    static constexpr std::string_view SFX_QV_SHAKE = "SFX_QV_SHAKE";
    static constexpr std::string_view SFX_QV_HINT = "SFX_QV_HINT_Class";
    static constexpr std::string_view SFX_SHOT = "SFX_SHOT";
    static constexpr std::string_view SFX_SHOT2 = "SFX_SHOT2";

    // Reserved: no sound is registered under these.
    static constexpr std::string_view MusicFunkGameLoop = "MusicFunkGameLoop";
    static constexpr std::string_view MusicTheme = "MusicTheme";
    static constexpr std::string_view SFX_DRINK = "SFX_DRINK";
    static constexpr std::string_view SFX_CUP = "SFX_CUP";
    static constexpr std::string_view SFX_STOPWATCH = "SFX_STOPWATCH";
    static constexpr std::string_view SFX_FLASH = "SFX_FLASH";
    static constexpr std::string_view SFX_SPEED = "SFX_SPEED";

    MainSoundManager();

    /// Effects overlap freely. Keep the channel only to stop the sound early.
    static morvik::SoundChannelPtr playEffect(std::string_view name, int loops = 0);
    /// Replaces the music, and repeats it for longer than anyone plays.
    static void playMusic(std::string_view name);
    static void stopBGM();

    static void playFunk();
    static void playGameBGM();

protected:
    void onCreated() override;
};

} // namespace quorvane
