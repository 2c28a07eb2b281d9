#include "platform/core/Error.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/hierachy/Court.h"
#include "screenshots/Album.h"
#include "support/SkilledPlayer.h"
#include "support/TestHost.h"

#include <map>
#include <utility>

namespace quorvane {

namespace {

void photographTutorial(const Album& album) {
    GameDriver game(album.options());
    game.startGame("Tutorial");
    album.take(game, "tutorial", 3);
}

void playFor(GameDriver& game, SkilledPlayer& player, double seconds) {
    const double endTime = game.host().clock().milliseconds() + seconds * 1000;
    if (!player.playUntil([&] { return game.host().clock().milliseconds() >= endTime; })) {
        throw platform::Error("The game ended too soon.");
    }
}

/// Plays past the scene's opening, to a moment at which something has nearly reached the keeper.
void playIntoAction(GameDriver& game, SkilledPlayer& player) {
    const BaseScript& script = *game.script();
    playFor(game, player, 5);
    if (script.court().currentStatus() == CourtStatus::STATUS_DOOM_ZENTHRA_FIGHT) {
        return;
    }
    for (int launches = 0; launches < 2; ++launches) {
        std::size_t inTheAir = script.flyingObjects().size();
        const auto hasLaunched = [&] {
            const std::size_t before = std::exchange(inTheAir, script.flyingObjects().size());
            return inTheAir > before;
        };
        if (!player.playUntil(hasLaunched, 5)) {
            return;
        }
    }
    playFor(game, player, 0.8 * script.ballDuration());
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
