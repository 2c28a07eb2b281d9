/*
 * Photographs the tutorial, the eight scenes of a ranked game, the pause box and the summary. A
 * SkilledPlayer plays the ranked game from a fixed seed, and each scene without a picture yet gets
 * one when it comes up. playIntoAction() first plays on until the predicates before it find a good
 * view. A game that ends too soon is an error, whereas a good view that never comes is not.
 */
#include "platform/core/Error.h"
#include "platform/kit/text/TextRenderer.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/frames/CloudLayer.h"
#include "quorvane/game/hierachy/Court.h"
#include "quorvane/game/hierachy/collects/BaseCollectObject.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"
#include "screenshots/Album.h"
#include "support/SkilledPlayer.h"
#include "support/TestHost.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace quorvane {

namespace {

void photographTutorial(const Album& album) {
    GameDriver game(album.options());
    game.startGame("Tutorial");
    album.take(game, "tutorial", 3);
}

void playFor(GameDriver& game, SkilledPlayer& player, double seconds) {
    // The host's clock counts milliseconds, so 8.5 seconds put the end 8500 later.
    const double endTime = game.host().clock().milliseconds() + seconds * 1000;
    if (!player.playUntil([&] { return game.host().clock().milliseconds() >= endTime; })) {
        throw platform::Error("The game ended too soon.");
    }
}

/// The record's text flashes.
bool isRecordLegible(const GameDriver& game) {
    // Holds as well when no label announces a record.
    return std::ranges::all_of(game.findAll<platform::TextRenderer>(), [](const platform::TextRenderer* label) {
        return !label->text().starts_with("New Record!") || label->alpha() > 0.7;
    });
}

bool isOblivarsFaceClear(const GameDriver& game) {
    constexpr platform::Rectangle FACE{310, 200, 160, 130}; // on the court's sheet
    // The face is given on the court's sheet, so it is moved down by OFFSETY to compare it with
    // the clouds' bounds.
    const platform::Rectangle face{FACE.x, FACE.y + positions().OFFSETY, FACE.width, FACE.height};
    // front() needs a cloud layer to exist. playIntoAction() asks for this check only in
    // STATUS_DOOM_COLLECT_LORB.
    const CloudLayer& sky = *game.findAll<CloudLayer>().front();
    return std::ranges::none_of(sky.children(), [&](const auto& cloud) { return cloud->bounds().intersects(face); });
}

/// The keeper is well between the posts, and something is halfway to him.
bool isActionInView(const BaseScript& script) {
    const morvik::Vector3D& keeper = script.keeper().position();
    const auto isNear = [&keeper](const BaseCollectObject* object) {
        // Positive while the object has the smaller y. With the keeper at 700, one at 430 is 270
        // away and counts, while one that has passed him does not.
        const double distance = keeper.y - object->position().y;
        return distance > 250 && distance < 300;
    };
    return std::abs(keeper.x - Positions::SPRITE_WIDTH / 2) < 170 &&
           std::ranges::any_of(script.flyingObjects(), isNear);
}

/// Plays past the scene's opening, to a moment that makes a good picture, if one comes in time.
void playIntoAction(GameDriver& game, SkilledPlayer& player) {
    const BaseScript& script = *game.script();
    const CourtStatus scene = script.court().currentStatus();
    const auto isFlattering = [&] {
        return isRecordLegible(game) && (scene == CourtStatus::STATUS_DOOM_ZENTHRA_FIGHT || isActionInView(script)) &&
               (scene != CourtStatus::STATUS_DOOM_COLLECT_LORB || isOblivarsFaceClear(game));
    };
    // The opening must be over before a view is looked for; the fight needs only 6 seconds and
    // skips the check for action.
    playFor(game, player, scene == CourtStatus::STATUS_DOOM_ZENTHRA_FIGHT ? 6 : 8.5);
    // Running out of time is accepted, and the picture is then taken of whatever is on the screen.
    std::ignore = player.playUntil(isFlattering, 7.4); // just before the shortest scene ends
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
        // Taking the entry out makes the loop pass over a scene that comes again, and ends it once
        // the map is empty.
        const std::string_view name = missing.extract(scene()).mapped();
        playIntoAction(game, player);
        // No further waiting, since even the default second would lose the moment just found.
        album.take(game, name, 0);
    }

    game.tapIcon("pause");
    album.take(game, "pause");
    game.tap("Continue");
    // Nobody plays for the keeper any more, so the game runs to its end by itself, within 300
    // seconds.
    game.waitForText("SUMMARY", 300);
    album.take(game, "summary", 3);
}

} // namespace quorvane
