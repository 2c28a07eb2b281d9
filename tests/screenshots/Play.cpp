#include "platform/core/Error.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/hierachy/Court.h"
#include "screenshots/Album.h"
#include "support/SkilledPlayer.h"

#include <map>

namespace quorvane {

namespace {

void photographTutorial(const Album& album) {
    GameDriver game(album.options());
    game.startGame("Tutorial");
    album.take(game, "tutorial", 3);
}

/// Plays on into the scene, past its opening, and to a moment with something well on its way to the keeper.
void playIntoAction(GameDriver& game, SkilledPlayer& player) {
    const auto playFor = [&](double seconds) { return game.waitUntil([&] { return player.play(), false; }, seconds); };
    const auto isInAction = [&] {
        return !game.script()->flyingObjects().empty() ||
               game.script()->court().currentStatus() == CourtStatus::STATUS_DOOM_ZENTHRA_FIGHT;
    };
    playFor(5);
    if (player.playUntil(isInAction, 5)) {
        playFor(0.4);
    }
}

} // namespace

void photographPlay(const Album& album) {
    using enum CourtStatus;
    std::map<CourtStatus, std::string_view> missing{
        {STATUS_DAY, "scene-day"},
        {STATUS_DAWN, "scene-dawn"},
        {STATUS_NIGHT, "scene-night"},
        {STATUS_PURPLE, "scene-purple"},
        {STATUS_DOOM_ZENTHRA_ADVOID, "scene-grumo"},
        {STATUS_DOOM_ZENTHRA_FIGHT, "scene-vexil"},
        {STATUS_DOOM_COLLECT_LORB, "scene-oblivar"},
        {STATUS_DOOM_COLLECT_SOLLUM, "scene-zarnok"},
    };
    photographTutorial(album);

    DriverOptions options = album.options();
    options.seed = SkilledPlayer::WINNING_SEED;
    GameDriver game(options);
    SkilledPlayer player(game);
    game.startGame("Ranking");
    const auto scene = [&game] { return game.script()->court().currentStatus(); };
    while (!missing.empty()) {
        if (!player.playUntil([&] { return missing.contains(scene()); })) {
            throw platform::Error("The game ended before " + std::string(missing.begin()->second) + ".");
        }
        const std::string_view name = missing.extract(scene()).mapped();
        playIntoAction(game, player);
        album.take(game, name, 0);
    }

    game.tapIcon("pause");
    album.take(game, "pause");
    game.tap("Continue");
    game.waitForText("SUMMARY", 300);
    album.take(game, "summary", 3);
}

} // namespace quorvane
