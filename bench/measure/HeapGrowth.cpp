/*
 * Plays 200 ranked games in one process and subtracts the heap after the 10th from the heap after
 * the last. What is allocated once and kept in the first ten games therefore does not count as
 * growth. Each game ends back on the mode screen, and an uncaught error in any of them voids the
 * figure.
 */
#include "measure/Figures.h"
#include "morvik/services/tracking/FacebookAnalytics.h"
#include "quorvane/Test.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/hierachy/Fighting.h"
#include "support/GameDriver.h"
#include "support/SkilledPlayer.h"
#include "support/TestRuntime.h"

#include <fmt/core.h>
#include <malloc.h>

namespace quorvane {

namespace {

constexpr int FIRST_COUNTED_GAME = 10;
constexpr int LAST_GAME = 200;

void cutOffTheWeb(platform::TestHost& host) {
    host.peer.on("", platform::ScriptedWeb::unreachable());
}

/// Keeps goal for a while, lets the game be lost, and leaves the summary. Now and then it stays for a mission.
void playOneGame(GameDriver& game, int number) {
    constexpr int GAMES_PER_MISSION = 20;
    constexpr double SHORT_GAME_SECONDS = 5;
    constexpr double PATIENCE_SECONDS = 900;
    constexpr double SETTLING_SECONDS = 1;

    game.startGame("Ranking");
    const BaseScript& script = *game.script();
    SkilledPlayer player(game);
    // Running out of time is as good an end as meeting the boss, so the result is ignored. Games
    // 20, 40 and so on up to 200 get as long as 900 seconds, the others 5.
    std::ignore = player.playUntil([&] { return script.bossGrumo() != nullptr; },
                                   number % GAMES_PER_MISSION == 0 ? PATIENCE_SECONDS : SHORT_GAME_SECONDS);
    // A condition with a side effect: while it is polled the player acts only to get a duel
    // started, and otherwise lets the goals in until the game is lost.
    const auto giveUp = [&] {
        if (script.duel().isActivated() && !script.duel().isStart()) { // a duel would wait for ever
            player.play();
        }
        return script.isFailureShown();
    };
    if (!game.waitUntil(giveUp, PATIENCE_SECONDS)) {
        throw platform::Error("The game did not end.");
    }
    game.waitForText("Done");
    game.wait(SETTLING_SECONDS);
    game.tap("Done");
    game.waitForScreen(Test::MODE_SCREEN);
    game.wait(SETTLING_SECONDS);
    if (game.button("Later")) { // the request for a rating
        game.tap("Later");
        game.wait(SETTLING_SECONDS);
    }
}

/// Less what the test host has noted down, which no real host keeps.
double heapKilobytes(GameDriver& game) {
    // Assigning fresh containers gives their memory back, where clearing them could keep the
    // capacity and count it as growth.
    game.runtime().logLines = decltype(game.runtime().logLines)();
    game.host().peer.requests = decltype(game.host().peer.requests)();
    game.host().audio().forgetFinished();
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and are missing from `uordblks`, so `hblkhd` is
    // added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

} // namespace

double measureHeapGrowth() {
    GameDriver game({.prepareHost = cutOffTheWeb});
    double first = 0;
    double last = 0;
    for (int number = 1; number <= LAST_GAME; ++number) {
        playOneGame(game, number);
        last = heapKilobytes(game);
        if (number == FIRST_COUNTED_GAME) {
            first = last;
        }
    }
    if (!game.uncaughtErrors().empty()) {
        throw platform::Error("Uncaught error: " + game.uncaughtErrors().front());
    }
    fmt::print(stderr, "The heap went from {:.0f} kB to {:.0f} kB, with {} analytics events queued\n", first, last,
               morvik::FacebookAnalytics::CURRENT_MANAGER().stackEvents().size());
    return last - first;
}

} // namespace quorvane
