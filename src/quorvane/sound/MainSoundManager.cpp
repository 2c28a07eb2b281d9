/*
 * Loads the game's embedded sounds into the framework's sound manager and plays them by name on
 * one of two tracks. `onCreated` fills the manager from `CATALOGUE` and adds the tracks, each with
 * its own volume. The static methods hold no manager themselves but go through `requireCurrent`,
 * so one has to be current, with its sounds and tracks in place, before they are called.
 */
#include "quorvane/sound/MainSoundManager.h"

#include "morvik/sound/SerialSoundTrack.h"
#include "quorvane/data/EmbeddedAssets.h"

#include <array>
#include <string>

namespace quorvane {

namespace {

constexpr double MUSIC_VOLUME = 0.35;
constexpr double EFFECTS_VOLUME = 0.5;
// Long enough to seem endless: even a piece of one second would repeat for 10000 s, over two and a
// half hours.
constexpr int SCENE_MUSIC_LOOPS = 10000;
constexpr int THEME_LOOPS = 9999;

struct CatalogueEntry {
    std::string_view name;
    std::string_view file;
};

// A new sound needs a row here, with the file's bare name, as `embeddedSound` adds the folder and
// the ending. Use the header's constants for the names: the text of `SFX_QV_HINT` differs from its
// own spelling.
constexpr auto CATALOGUE = std::to_array<CatalogueEntry>({
    {MainSoundManager::SFX_Whistle, "whistle"},
    {MainSoundManager::SFX_Complete_Box, "summary"},
    {MainSoundManager::SFX_MORNING, "day"},
    {MainSoundManager::SFX_DAWN, "dawn"},
    {MainSoundManager::SFX_NIGHT, "night"},
    {MainSoundManager::SFX_PURPLE, "purple"},
    {MainSoundManager::SFX_DOOM, "heartbeat"},
    {MainSoundManager::SFX_THUNDER, "thunder"},
    {MainSoundManager::SFX_END_WHISTLE, "final-whistle"},
    {MainSoundManager::SFX_BALL_ON_GLASS, "bounce"},
    {MainSoundManager::SFX_BALL_ON_NET, "net"},
    {MainSoundManager::SFX_QV_WALKING, "footstep"},
    {MainSoundManager::SFX_QV_JUMP, "jump"},
    {MainSoundManager::SFX_QV_JUMP2, "leap"},
    {MainSoundManager::SFX_QV_DASH, "dash"},
    {MainSoundManager::SFX_QV_STRONGER, "power-up"},
    {MainSoundManager::SFX_QV_STRONGER2, "power-up-further"},
    {MainSoundManager::SFX_QV_HURT, "keeper-hurt"},
    {MainSoundManager::SFX_QV_HURT_ENEMY, "boss-hit"},
    {MainSoundManager::SFX_QV_DEFEAT_ENEMY, "boss-defeated"},
    {MainSoundManager::SFX_QV_ABSORB, "absorb"},
    {MainSoundManager::SFX_QV_SHAKE, "charge"},
    {MainSoundManager::SFX_QV_HINT, "hint"},
    {MainSoundManager::SFX_SHOT, "pop"},
    {MainSoundManager::SFX_SHOT2, "blast"},
});

// Turns "whistle" into "sounds/whistle.ogg" and looks that up among the embedded assets.
platform::SoundPtr embeddedSound(std::string_view file) {
    return std::make_shared<platform::Sound>(embeddedAsset("sounds/" + std::string(file) + ".ogg"));
}

void loopOnMusicTrack(std::string_view name, int loops) {
    morvik::SoundManager::requireCurrent().playSoundOnTrackWith(morvik::SoundTrack::BGM_TRACK, name, 0, 0, loops);
}

} // namespace

// The click goes to the base class as a constructor argument, so it has no row in `CATALOGUE`.
MainSoundManager::MainSoundManager() : SoundManager(embeddedSound("click")) {}

void MainSoundManager::onCreated() {
    SoundManager::onCreated();
    for (const auto& [name, file] : CATALOGUE) {
        addSound(name, embeddedSound(file));
    }
    addTrack(morvik::SoundTrack::BGM_TRACK,
             platform::create<morvik::SerialSoundTrack>(std::vector<platform::SoundPtr>(), false, 1, MUSIC_VOLUME));
    addTrack(morvik::SoundTrack::NORMAL_SFX_TRACK, platform::create<morvik::SoundTrack>(1, EFFECTS_VOLUME));
}

morvik::SoundChannelPtr MainSoundManager::playEffect(std::string_view name, int loops) {
    return morvik::SoundManager::requireCurrent().playSoundOnTrackWith(morvik::SoundTrack::NORMAL_SFX_TRACK, name, 0, 0,
                                                                       loops);
}

void MainSoundManager::playMusic(std::string_view name) {
    loopOnMusicTrack(name, SCENE_MUSIC_LOOPS);
}

void MainSoundManager::stopBGM() {
    morvik::SoundManager::requireCurrent().stopTrack(morvik::SoundTrack::BGM_TRACK);
}

void MainSoundManager::playFunk() {
    loopOnMusicTrack(MusicFunkGameLoop, THEME_LOOPS);
}

void MainSoundManager::playGameBGM() {
    loopOnMusicTrack(MusicTheme, THEME_LOOPS);
}

} // namespace quorvane
